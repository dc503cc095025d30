// The single file's inflater against Node's zlib: data deflated at every
// level (stored, fixed and dynamic codes), long runs that copy into
// themselves, the empty stream, a large stored block, and broken or cut data
// refused, never read as something else.
import assert from 'node:assert/strict';
import { deflateRawSync } from 'node:zlib';
import { inflateRaw } from '../../../web/src/inflate.js';

// Bytes from a fixed linear congruential sequence, `spread` values wide.
function bytesOf(length, seed, spread = 256) {
  const bytes = new Uint8Array(length);
  for (let i = 0, state = seed; i < length; i++) {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    bytes[i] = (state >>> 16) % spread;
  }
  return bytes;
}

const text = new TextEncoder().encode('内角の和は 180°×(n−2) で求めます。'.repeat(400));
const inputs = [
  ['nothing', new Uint8Array(0)],
  ['one byte', Uint8Array.of(42)],
  ['a run of one byte', new Uint8Array(70_000).fill(7)],
  ['text', text],
  ['noise', bytesOf(50_000, 1)],
  ['few values', bytesOf(50_000, 2, 5)],
];
let streams = 0;
for (const [what, bytes] of inputs) {
  for (const level of [0, 1, 6, 9]) {
    for (const strategy of [undefined, 4 /* Z_FIXED */]) {
      const packed = deflateRawSync(bytes, { level, strategy });
      assert.deepEqual(inflateRaw(packed), bytes, `${what} at level ${level}${strategy ? ', fixed codes' : ''}`);
      streams++;
    }
  }
}

const packed = deflateRawSync(text, { level: 9 });
assert.throws(() => inflateRaw(packed.subarray(0, packed.length >> 1)), /end too soon/, 'cut data is refused');
assert.throws(() => inflateRaw(Uint8Array.of(0b111)), /no known type/, 'a block of the reserved type is refused');
assert.throws(() => inflateRaw(Uint8Array.of(1, 5, 0, 5, 0, 1, 2, 3, 4, 5)), /not confirmed/, "a stored block's broken length is refused");
// A fixed-code block whose first code is a copy: nothing yet to copy from.
assert.throws(() => inflateRaw(Uint8Array.of(0x03, 0x02)), /back past the start/, 'a copy before any byte is refused');
console.log(`ok: ${streams} streams inflated as zlib deflated them, and four broken ones refused`);
