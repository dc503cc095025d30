// The cost of one drill operation through the browser edition's core, the
// WebAssembly behind its binding, under Node.js: the counterpart of bench/core,
// which times the same operations natively. Like it, reports the wall time and
// the CPU time per call (here the process's: Node.js 20 has no per-thread clock).
//   node bench/web_core.mjs [CORE_MODULE]   (default build/web/web/drill-core.mjs)
import { pathToFileURL } from 'node:url';

const Repetitions = 5;
const BatchMs = 200;

const modulePath = process.argv[2] ?? new URL('../build/web/web/drill-core.mjs', import.meta.url).pathname;
const { default: createDrillCore } = await import(pathToFileURL(modulePath).href);
const core = await createDrillCore();

// Each case returns a number from what the call gave, so no call is idle work.
let sink = 0;
// Nanoseconds per call of one batch: wall and CPU time.
function batch(call, iterations) {
  const cpuStart = process.cpuUsage();
  const start = performance.now();
  for (let i = 0; i < iterations; i++) sink += call();
  const wallMs = performance.now() - start;
  const { user, system } = process.cpuUsage(cpuStart);
  return { wall: (wallMs * 1e6) / iterations, cpu: ((user + system) * 1e3) / iterations };
}

// Medians of the repetitions, after a warm-up of about BatchMs that also
// tells how many calls make a batch of that length.
function timePerCall(call) {
  let iterations = 0;
  const start = performance.now();
  while (performance.now() - start < BatchMs) {
    batch(call, 100);
    iterations += 100;
  }
  const batches = Array.from({ length: Repetitions }, () => batch(call, iterations));
  const median = (key) => batches.map((times) => times[key]).sort((a, b) => a - b)[Repetitions >> 1];
  return { wall: median('wall'), cpu: median('cpu'), iterations };
}

const seed = 20260101;
const drill = new core.Drill(seed);
const cases = [
  ['PoseQuestion', 'drill.poseQuestion()', () => drill.poseQuestion().questionLine.length],
  ['AdvanceMode', 'drill.advanceMode()', () => drill.advanceMode().modeCaption.length],
  [
    'StartDrill (seed, fill the bank)',
    'new Drill(seed), then delete()',
    () => {
      const started = new core.Drill(seed);
      started.delete();
      return 1;
    },
  ],
];

const format = (ns) => (ns >= 1000 ? `${(ns / 1000).toFixed(2)} µs` : `${ns.toFixed(0)} ns`);
console.log(`Node.js ${process.version}, ${modulePath}`);
console.log(`per call, median of ${Repetitions} batches of about ${BatchMs} ms each`);
console.log('operation | called as | wall time | CPU time | calls per batch');
for (const [operation, calledAs, call] of cases) {
  const { wall, cpu, iterations } = timePerCall(call);
  console.log(`${operation} | ${calledAs} | ${format(wall)} | ${format(cpu)} | ${iterations}`);
}
if (!(sink > 0)) throw new Error('the calls gave nothing');
