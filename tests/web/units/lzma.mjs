// The single file's LZMA decoder against xz, which packs the worksheet for
// it: data xz coded at its fastest and densest settings (literals, short and
// long copies, near and far ones, repeated distances), the stream's end
// marker required where the data says it ends, and broken, cut or garbled
// data refused with the decoder's own reasons, never read as something else.
//   node lzma.mjs CORE_MODULE (a core's ES module, its WebAssembly inside)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { takeWasm } from '../../../web/build/glue-wasm.js';
import { packLzma } from '../../../web/build/pack.js';
import { decode } from '../../../web/src/base85.js';
import { decodeLzma } from '../../../web/src/lzma.js';

// Bytes from a fixed linear congruential sequence, `spread` values wide.
function bytesOf(length, seed, spread = 256) {
  const bytes = new Uint8Array(length);
  for (let i = 0, state = seed; i < length; i++) {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    bytes[i] = (state >>> 16) % spread;
  }
  return bytes;
}

const joined = (...parts) => Uint8Array.from(parts.flatMap((part) => [...part]));
const text = new TextEncoder().encode('内角の和は 180°×(n−2) で求めます。'.repeat(400));
const noise = bytesOf(40_000, 1);
const inputs = [
  ['nothing', new Uint8Array(0)],
  ['one byte', Uint8Array.of(42)],
  ['a run of one byte', new Uint8Array(70_000).fill(7)],
  ['text', text],
  ['noise', noise],
  ['few values', bytesOf(50_000, 2, 5)],
  // The same noise again after other data: copies from far back.
  ['far copies', joined(noise, text, bytesOf(30_000, 3), noise.subarray(5_000, 25_000), text.subarray(0, 3_000))],
  ["a core's WebAssembly", new Uint8Array(takeWasm(readFileSync(process.argv[2], 'utf8')).wasm)],
];

const packedWith = (bytes, preset) =>
  execFileSync('xz', ['--format=raw', `--lzma1=preset=${preset},lc=3,lp=0,pb=2`, '--stdout'], { input: bytes });
let streams = 0;
for (const [what, bytes] of inputs) {
  for (const preset of ['0', '6', '9e']) {
    assert.deepEqual(decodeLzma(packedWith(bytes, preset), bytes.length), bytes, `${what}, preset ${preset}`);
    streams++;
  }
  // As the page's build packs it.
  assert.deepEqual(decodeLzma(decode(packLzma(bytes)), bytes.length), bytes, `${what}, as the build packs it`);
  streams++;
}

const packed = packedWith(text, '9e');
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
