// Browsers and drivers a check started end with the check's process, also when
// it fails or is interrupted: each opener registers a synchronous stop here.
import { constants } from 'node:os';

const stops = new Set();

process.once('exit', () => {
  for (const stop of stops) stop();
});
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.once(signal, () => process.exit(128 + constants.signals[signal]));
}

// Returns a function that unregisters the stop once it has run normally.
export function atExit(stop) {
  stops.add(stop);
  return () => stops.delete(stop);
}

// Kills a child process and whatever it started: each browser and driver is
// started as the leader of a process group of its own.
export function kill(child, signal = 'SIGKILL') {
  if (!child?.pid) return;
  try {
    process.kill(-child.pid, signal);
  } catch {
    // The group has ended already.
  }
}
