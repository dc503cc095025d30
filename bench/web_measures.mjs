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

// The longest task the renderer's main thread ran between marks, in ms: how
// long typing may have waited at worst.
export function longestTaskBetween(events, from, to) {
  const mark = (name) => events.find((event) => event.name === name);
  const [start, end] = [mark(from), mark(to)];
  if (!start || !end) throw new Error(`the trace holds no mark ${start ? to : from}`);
  const tasks = events.filter(
    (event) =>
      event.ph === 'X' && event.cat.split(',').includes('toplevel') && event.pid === start.pid && event.tid === start.tid &&
      event.ts + event.dur >= start.ts && event.ts <= end.ts,
  );
  return Math.max(0, ...tasks.map((task) => task.dur)) / 1000;
}

// The first frame the renderer's main thread painted after a mark, as the
// wall time (ms from the mark) and the main thread's CPU time until its
// paint was done (its layers made, the last step of a frame on that thread):
// what was painted first after the mark, whatever tasks the page runs once
// the frame is out.
export function firstFrameAfter(events, from) {
  const start = events.find((event) => event.name === from);
  if (!start) throw new Error(`the trace holds no mark ${from}`);
  const painted = events.find(
    (event) => event.name === 'Layerize' && event.ph === 'X' && event.pid === start.pid && event.tid === start.tid && event.ts > start.ts,
  );
  if (!painted) throw new Error(`the trace holds no frame painted after ${from}`);
  return { wall: (painted.ts + painted.dur - start.ts) / 1000, cpu: (painted.tts + painted.tdur - start.tts) / 1000 };
}
