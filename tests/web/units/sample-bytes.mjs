// The data the single file's decoders are checked on: nothing, one byte, a
// long run, text, noise and bytes of few values, each the same on every run.

// Bytes from a fixed linear congruential sequence, `spread` values wide.
export function bytesOf(length, seed, spread = 256) {
  const bytes = new Uint8Array(length);
  for (let i = 0, state = seed; i < length; i++) {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    bytes[i] = (state >>> 16) % spread;
  }
  return bytes;
}

export const sampleText = new TextEncoder().encode('内角の和は 180°×(n−2) で求めます。'.repeat(400));
export const sampleNoise = bytesOf(50_000, 1);

export const SampleInputs = [
  ['nothing', new Uint8Array(0)],
  ['one byte', Uint8Array.of(42)],
  ['a run of one byte', new Uint8Array(70_000).fill(7)],
  ['text', sampleText],
  ['noise', sampleNoise],
  ['few values', bytesOf(50_000, 2, 5)],
];
