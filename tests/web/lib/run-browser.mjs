// The browser a test run keeps up for every check of one engine: the run's
// fixture (browser-fixture.mjs) starts it and describes it in a small file,
// whose path each check gets in DRILL_WEB_BROWSER; the check opens its pages
// in fresh contexts of it. The file says too when the browser has ended.
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { waitUntil } from './wait.mjs';

export function readRunBrowser(file) {
  let text;
  try {
    text = readFileSync(file, 'utf8');
  } catch (error) {
    throw new Error(`the run's browser is not running: no ${file} (${error.code}); its fixture starts it`);
  }
  return JSON.parse(text);
}

// Written aside and renamed, so a reader never sees half of it.
export function writeRunBrowser(file, state) {
  writeFileSync(`${file}.new`, `${JSON.stringify(state, null, 2)}\n`);
  renameSync(`${file}.new`, file);
}

// A process that has ended but not been reaped yet (a zombie) is not alive.
export function alive(pid) {
  try {
    return !/^\d+ \(.*\) Z/s.test(readFileSync(`/proc/${pid}/stat`, 'utf8'));
  } catch {
    return false;
  }
}

// Why the run's browser described in file can no longer serve a check, or
// null while it can.
export function whyGone(file) {
  let state;
  try {
    state = readRunBrowser(file);
  } catch (error) {
    return error.message;
  }
  if (!state.endpoint) return `the run's ${state.engine} has not started`;
  if (state.ended) return `the run's ${state.engine} (pid ${state.browserPid}) ended: ${state.ended}`;
  if (!alive(state.browserPid)) return `the run's ${state.engine} (pid ${state.browserPid}) is gone`;
  return null;
}

// Asks the keeper of the run's browser for a new browser, and waits for it.
export async function restartRunBrowser(file) {
  const before = readRunBrowser(file);
  process.kill(before.keeperPid, 'SIGUSR1');
  return waitUntil(`the run's ${before.engine} to restart`, 180, () => {
    const now = readRunBrowser(file);
    if (now.ended) throw new Error(`the run's ${now.engine} ended: ${now.ended}`);
    if (!alive(now.keeperPid)) throw new Error(`the keeper of the run's ${now.engine} is gone`);
    return now.restarts > before.restarts && now;
  }, 200);
}
