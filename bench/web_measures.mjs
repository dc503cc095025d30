// What the page benchmarks share: their arguments, medians and ranges, and
// the main thread's CPU time read from a Chromium trace.

// The build folder and the number of repeats the command line gives.
export function benchArguments(script) {
  const [buildDir, repeatsArgument = '21'] = process.argv.slice(2);
  if (!buildDir) throw new Error(`usage: node bench/${script} WEB_BUILD_DIR [REPEATS]`);
  const repeats = Number(repeatsArgument);
  if (!Number.isInteger(repeats) || repeats < 1) throw new Error(`not a number of repeats: ${repeatsArgument}`);
  return { buildDir, repeats };
}

export const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
export const ms = (value) => `${value.toFixed(2)} ms`;
export const spread = (values) => `${ms(median(values))} (${ms(Math.min(...values))}–${ms(Math.max(...values))})`;

// The renderer's main thread's CPU time between marks, in ms, from the trace:
// unlike the wall time it does not count the waits for a busy machine's other
// processes, nor the wait for the next frame.
export function cpuBetween(events, from, to) {
  const mark = (name) => {
    const found = events.find((event) => event.name === name);
    if (!found) throw new Error(`the trace holds no mark ${name}`);
    return found;
  };
  return (mark(to).tts - mark(from).tts) / 1000;
}
