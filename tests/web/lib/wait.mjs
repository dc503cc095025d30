// Waits by the clock, never by a count of tries: how long a try takes varies
// with the machine's load.

export const sleep = (ms) => new Promise((wake) => setTimeout(wake, ms));

// Calls probe every `every` ms until it gives a truthy value, or `seconds`
// have passed; gives the last value either way, for a caller that tells what
// it saw.
export async function pollFor(seconds, probe, every = 100) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await probe();
    if (value || Date.now() >= deadline) return value;
    await sleep(every);
  }
}

// As pollFor, but a wait that ends empty-handed throws, naming what was
// awaited and for how long.
export async function waitUntil(what, seconds, probe, every = 100) {
  const value = await pollFor(seconds, probe, every);
  if (!value) throw new Error(`gave up waiting for ${what} after ${seconds} s`);
  return value;
}
