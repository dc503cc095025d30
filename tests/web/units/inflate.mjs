// The single file's inflater against Node's zlib: data deflated at every
// level (stored, fixed and dynamic codes), long runs that copy into
// themselves, the empty stream, a large stored block, and broken or cut data
// refused, never read as something else.
import assert from 'node:assert/strict';
import { deflateRawSync } from 'node:zlib';
import { inflateRaw } from '../../../web/src/inflate.js';
import { SampleInputs, sampleText as text } from './sample-bytes.mjs';

let streams = 0;
for (const [what, bytes] of SampleInputs) {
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
