// The single file's packing of the worksheet: every length of a last group,
// the largest and smallest group values, and a packed worksheet's worth of
// bytes come back as they went, in text HTML takes as it stands.
import assert from 'node:assert/strict';
import { decode, encode } from '../../../web/src/base85.js';

// Bytes from a fixed linear congruential sequence: the same on every run.
function bytesOf(length, seed) {
  const bytes = new Uint8Array(length);
  for (let i = 0, state = seed; i < length; i++) {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    bytes[i] = state >>> 24;
  }
  return bytes;
}

const cases = [
  ['nothing', new Uint8Array(0), ''],
  ['one byte', Uint8Array.of(0), '00'],
  ['a group of zeros', Uint8Array.of(0, 0, 0, 0), '00000'],
  ['the largest group', Uint8Array.of(255, 255, 255, 255), '{NsC0'],
  ['the largest last byte', Uint8Array.of(255), '__'],
  ['the largest last three bytes', Uint8Array.of(255, 255, 255), '{Ns9'],
  ['a group then a short one', Uint8Array.of(0, 0, 0, 0, 255, 255), '00000{Nj'],
];
for (const [what, bytes, text] of cases) {
  assert.equal(encode(bytes), text, `${what}: written`);
  assert.deepEqual(decode(text), bytes, `${what}: read back`);
}

for (let length = 0; length <= 64; length++) {
  const bytes = bytesOf(length, length);
  const text = encode(bytes);
  assert.equal(text.length, Math.ceil((length * 5) / 4), `${length} bytes: five characters for four`);
  assert.deepEqual(decode(text), bytes, `${length} bytes: read back`);
}

const packed = bytesOf(150_000, 7);
const text = encode(packed);
assert.match(text, /^[0-9A-Za-z!#$%()*+\-./:;=?@[\]^_{|}]*$/, 'only characters HTML text takes as they stand');
assert.deepEqual(decode(text), packed, 'a packed worksheet of bytes read back');
assert.throws(() => decode('00<00'), /not a digit/, 'a character outside the digits is refused');
console.log(`ok: ${cases.length} cases, every length to 64 bytes, and ${packed.length} bytes as ${text.length} characters`);
