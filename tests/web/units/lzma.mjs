// The single file's LZMA decoder against xz, which packs the worksheet for
// it: data xz coded at its fastest and densest settings (literals, short and
// long copies, near and far ones, repeated distances), the stream's end
// marker required where the data says it ends, and broken, cut or garbled
// data refused with the decoder's own reasons, never read as something else.
//   node lzma.mjs CORE_MODULE (a core's ES module, its WebAssembly inside)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { takeWasm } from '../../../web/build/glue-wasm.js';
import { codeLzma, packLzma } from '../../../web/build/pack.js';
import { decode } from '../../../web/src/base85.js';
import { decodeLzma } from '../../../web/src/lzma.js';
import { bytesOf, SampleInputs, sampleNoise as noise, sampleText as text } from './sample-bytes.mjs';

const joined = (...parts) => Uint8Array.from(parts.flatMap((part) => [...part]));
const inputs = [
  ...SampleInputs,
  // The same noise again after other data: copies from far back.
  ['far copies', joined(noise, text, bytesOf(30_000, 3), noise.subarray(5_000, 25_000), text.subarray(0, 3_000))],
  ["a core's WebAssembly", new Uint8Array(takeWasm(readFileSync(process.argv[2], 'utf8')).wasm)],
];

let streams = 0;
for (const [what, bytes] of inputs) {
  for (const preset of ['0', '6']) {
    assert.deepEqual(decodeLzma(codeLzma(bytes, preset), bytes.length), bytes, `${what}, preset ${preset}`);
    streams++;
  }
  // As the page's build packs it: xz's densest preset, in base 85.
  assert.deepEqual(decodeLzma(decode(packLzma(bytes)), bytes.length), bytes, `${what}, as the build packs it`);
  streams++;
}

const packed = codeLzma(text);
const refusals = [
  ['cut data', () => decodeLzma(packed.subarray(0, packed.length >> 1), text.length), /ends too soon/],
  ['more bytes said than it holds', () => decodeLzma(packed, text.length + 1), /ends too soon/],
  ['fewer bytes said than it holds', () => decodeLzma(packed, text.length - 1), /holds more than was said/],
  ['a stream not starting with a zero', () => decodeLzma(Uint8Array.of(1, ...packed.subarray(1)), text.length), /not LZMA data/],
  ['too short to start', () => decodeLzma(Uint8Array.of(0, 0, 0), 1), /not LZMA data/],
];
for (const [what, decodeIt, reason] of refusals) assert.throws(decodeIt, reason, `${what} is refused`);

// Garbled streams: each decodes to exactly the size said, or is refused for
// one of the decoder's reasons; none reads outside its data.
const OwnReasons = /not LZMA data|ends too soon|copies from before its start|holds more than was said/;
let garbled = 0;
for (let seed = 1; seed <= 300; seed++) {
  const broken = Uint8Array.from(packed);
  const flips = bytesOf(6, seed);
  for (let i = 0; i < 3; i++) broken[5 + ((flips[2 * i] * 251 + flips[2 * i + 1]) % (broken.length - 5))] ^= 1 << (seed % 8);
  try {
    assert.equal(decodeLzma(broken, text.length).length, text.length, `garbled stream ${seed}`);
  } catch (error) {
    assert.match(error.message, OwnReasons, `garbled stream ${seed}`);
    garbled++;
  }
}
assert.ok(garbled > 0, 'some garbled streams are refused');
console.log(`ok: ${streams} streams decoded as xz coded them, ${refusals.length} broken ones refused, ${garbled} of 300 garbled ones refused`);
