// The run's browser of one engine, started once for all its checks:
//   node browser-fixture.mjs start <engine> <file>  starts it and returns once
//     it is ready, described in <file> (lib/run-browser.mjs);
//   node browser-fixture.mjs stop <file>...  ends each one, and fails when one
//     had ended on its own before: the checks that needed it failed with it.
// In between, a keeper process holds the browser, detached from the output of
// the start (CTest waits on that until every process holding it has ended).
// The keeper records in the file if the browser ends, and ends the browser
// when stopped or once the process that ran the start (CTest) has gone.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, openSync, readFileSync, rmSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { alive, readRunBrowser, writeRunBrowser } from './lib/run-browser.mjs';
import { pollFor } from './lib/wait.mjs';

const Engines = ['chromium', 'firefox'];
const StartTimeout = 120000;

const self = fileURLToPath(import.meta.url);
const profileOf = (file) => file.replace(/\.json$/, '-profile');
const logOf = (file) => file.replace(/\.json$/, '.log');

// Whether pid is a process of this run's browser of file, not a later one
// that happens to have its number: its command line names the file or the
// browser's profile.
function ours(pid, file) {
  try {
    const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    return command.includes(file) || command.includes(profileOf(file));
  } catch {
    return false;
  }
}

function killGroup(pid, signal) {
  try {
    process.kill(-pid, signal);
  } catch {
    // The group has ended already.
  }
}

const ended = (pid, ms) => pollFor(ms / 1000, () => !alive(pid));

async function keep(engine, file, watched) {
  // Loaded here only: stopping needs neither, and loading them takes a while.
  const { default: puppeteer } = await import('puppeteer-core');
  const { launchOptions } = await import('./lib/puppeteer-page.mjs');
  // Started as for a page with no options: checks that ask for another
  // language get browsers of their own.
  const { PageDefaults } = await import('./lib/browser.mjs');
  const profile = profileOf(file);
  let child = null;
  let state;
  let restarts = 0;
  let stopping = false;

  const launch = async () => {
    rmSync(profile, { recursive: true, force: true });
    mkdirSync(profile, { recursive: true });
    const browser = await puppeteer.launch({
      ...launchOptions(engine, PageDefaults),
      userDataDir: profile,
      timeout: StartTimeout,
      handleSIGINT: false,
      handleSIGTERM: false,
      handleSIGHUP: false,
    });
    const started = browser.process();
    state = {
      engine,
      lang: PageDefaults.lang,
      endpoint: browser.wsEndpoint(),
      browserPid: started.pid,
      keeperPid: process.pid,
      restarts,
    };
    // Firefox holds one WebDriver session at a time: the checks take it in turn.
    await browser.disconnect();
    started.once('exit', (code, signal) => {
      if (started !== child || stopping) return;
      const how = signal ? `killed by ${signal}` : `exit status ${code}`;
      writeRunBrowser(file, { ...state, ended: `${how} at ${new Date().toISOString()}` });
      console.log(`${engine} ended on its own: ${how}`);
      killGroup(started.pid, 'SIGKILL');
      rmSync(profile, { recursive: true, force: true });
      process.exit(1);
    });
    child = started;
    writeRunBrowser(file, state);
    console.log(`${engine} ready: pid ${started.pid}, ${state.endpoint}`);
  };

  const end = async () => {
    const ending = child;
    child = null;
    if (!ending) return;
    // Nothing in its throwaway profile is worth a graceful shutdown.
    killGroup(ending.pid, 'SIGKILL');
    await ended(ending.pid, 5000);
  };
  const stop = async () => {
    if (stopping) return;
    stopping = true;
    await end();
    rmSync(profile, { recursive: true, force: true });
    rmSync(file, { force: true });
    process.exit(0);
  };
  // Asked by a check that found the browser held by a session no check will
  // end (its check was killed): a new browser, at a new endpoint.
  let restarting = false;
  const restart = async () => {
    if (stopping || restarting || !child) return;
    restarting = true;
    console.log(`restarting ${engine}, asked by a check`);
    await end();
    restarts += 1;
    await launch();
    restarting = false;
  };

  for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) process.on(signal, stop);
  process.on('SIGUSR1', () =>
    restart().catch((error) => {
      writeRunBrowser(file, { ...state, ended: `did not restart: ${error?.message ?? error}` });
      console.log(`${engine} did not restart: ${error?.stack ?? error}`);
      process.exit(1);
    }),
  );
  setInterval(() => {
    if (!alive(watched)) {
      console.log(`the run (pid ${watched}) has gone: ending ${engine}`);
      stop();
    }
  }, 1000);
  await launch();
}

// Ends the browser described in file and its keeper; says whether it had
// ended on its own before.
async function stop(file) {
  if (!existsSync(file)) return null;
  const state = readRunBrowser(file);
  if (ours(state.keeperPid, file)) {
    process.kill(state.keeperPid, 'SIGTERM');
    if (!(await ended(state.keeperPid, 20000))) killGroup(state.keeperPid, 'SIGKILL');
  }
  if (ours(state.browserPid, file)) killGroup(state.browserPid, 'SIGKILL');
  rmSync(profileOf(file), { recursive: true, force: true });
  rmSync(file, { force: true });
  return state.ended ? `the run's ${state.engine} ended before its checks were done: ${state.ended}` : null;
}

async function start(engine, file) {
  if (!Engines.includes(engine)) throw new Error(`no run browser for ${engine}; one of ${Engines.join(', ')}`);
  const left = await stop(file);
  if (left) console.log(`from an earlier run: ${left}`);
  mkdirSync(dirname(file), { recursive: true });
  const log = logOf(file);
  const keeper = spawn(process.execPath, [self, 'keep', engine, file, String(process.ppid)], {
    detached: true,
    stdio: ['ignore', openSync(log, 'w'), openSync(log, 'a')],
  });
  keeper.unref();
  // Known from now on to a stop, which ends the keeper even while it starts
  // the browser; the keeper adds the browser once it is ready.
  writeRunBrowser(file, { engine, keeperPid: keeper.pid });
  const abandon = async () => {
    await stop(file);
  };
  for (const [signal, code] of [['SIGINT', 130], ['SIGTERM', 143], ['SIGHUP', 129]]) {
    process.once(signal, () => abandon().finally(() => process.exit(code)));
  }
  let exit = null;
  keeper.once('exit', (code, signal) => (exit = signal ?? code));
  const state = await pollFor((StartTimeout + 10000) / 1000, () => {
    const now = readRunBrowser(file);
    return (now.endpoint || exit !== null) && now;
  });
  if (state?.endpoint) {
    console.log(`${engine} started for the run: pid ${state.browserPid}, ${state.endpoint}`);
    return;
  }
  await abandon();
  throw new Error(`${engine} did not start (keeper: ${exit ?? 'timed out'}); its log:\n${readFileSync(log, 'utf8')}`);
}

const [command, ...args] = process.argv.slice(2);
try {
  if (command === 'start' && args.length === 2) {
    await start(args[0], resolve(args[1]));
  } else if (command === 'keep' && args.length === 3) {
    await keep(args[0], resolve(args[1]), Number(args[2]));
  } else if (command === 'stop' && args.length > 0) {
    // A Ctrl+C reaches every test of the run, this one too: it finishes first.
    for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => {});
    let failed = false;
    for (const file of args.map((arg) => resolve(arg))) {
      const early = await stop(file);
      if (early) console.log(early);
      failed ||= Boolean(early);
    }
    process.exit(failed ? 1 : 0);
  } else {
    console.error('usage: node browser-fixture.mjs start <chromium|firefox> <file> | stop <file>...');
    process.exit(2);
  }
} catch (error) {
  console.log(error?.stack ?? error);
  process.exit(1);
}
