// Raw deflate data (RFC 1951) inflated there and then. The single file
// carries the drill's WebAssembly deflated, and the drill must be ready
// before the parser reads on past its script: the browser's own
// DecompressionStream answers only later.

const LengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258];
const LengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
const DistanceBase = [
  1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193,
  12289, 16385, 24577,
];
const DistanceExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13];
// The order in which a block gives the lengths of its code lengths' code.
const CodeLengthOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
const LongestCode = 15;

// A canonical Huffman code from each symbol's code length: how many codes
// each length has, and the symbols in the order of their codes.
function huffman(lengths) {
  const counts = new Uint16Array(LongestCode + 1);
  for (const length of lengths) counts[length]++;
  counts[0] = 0;
  const next = new Uint16Array(LongestCode + 2);
  for (let length = 1; length <= LongestCode; length++) next[length + 1] = next[length] + counts[length];
  const symbols = new Uint16Array(lengths.length);
  lengths.forEach((length, symbol) => {
    if (length) symbols[next[length]++] = symbol;
  });
  return { counts, symbols };
}

const fixedLiterals = huffman(Array.from({ length: 288 }, (_, symbol) => (symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8)));
const fixedDistances = huffman(new Array(30).fill(5));

// The bytes the deflate data gives; throws where the data is broken or cut.
export function inflateRaw(input) {
  let output = new Uint8Array(Math.max(1024, input.length * 4));
  let size = 0;
  let at = 0;
  let held = 0;
  let heldBits = 0;

  const fail = (why) => {
    throw new Error(`the packed bytes do not inflate: ${why}`);
  };
  const bits = (count) => {
    while (heldBits < count) {
      if (at >= input.length) fail('they end too soon');
      held |= input[at++] << heldBits;
      heldBits += 8;
    }
    const value = held & ((1 << count) - 1);
    held >>>= count;
    heldBits -= count;
    return value;
  };
  const room = (more) => {
    if (size + more <= output.length) return;
    const grown = new Uint8Array(Math.max(output.length * 2, size + more));
    grown.set(output.subarray(0, size));
    output = grown;
  };
  // The codes are read a bit at a time, each bit the next of the code, as
  // the format packs them.
  const symbolOf = ({ counts, symbols }) => {
    let code = 0;
    let first = 0;
    let index = 0;
    for (let length = 1; length <= LongestCode; length++) {
      code |= bits(1);
      const count = counts[length];
      if (code - first < count) return symbols[index + code - first];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return fail('a code no table holds');
  };

  function stored() {
    held = 0;
    heldBits = 0;
    if (at + 4 > input.length) fail('they end too soon');
    const length = input[at] | (input[at + 1] << 8);
    if ((input[at + 2] | (input[at + 3] << 8)) !== (~length & 0xffff)) fail("a stored block's length is not confirmed");
    at += 4;
    if (at + length > input.length) fail('they end too soon');
    room(length);
    output.set(input.subarray(at, at + length), size);
    size += length;
    at += length;
  }

  function dynamicCodes() {
    const literalCount = bits(5) + 257;
    const distanceCount = bits(5) + 1;
    const lengthCount = bits(4) + 4;
    const lengthLengths = new Array(19).fill(0);
    for (let i = 0; i < lengthCount; i++) lengthLengths[CodeLengthOrder[i]] = bits(3);
    const lengthCode = huffman(lengthLengths);
    const lengths = [];
    while (lengths.length < literalCount + distanceCount) {
      const symbol = symbolOf(lengthCode);
      if (symbol < 16) lengths.push(symbol);
      else if (symbol === 16) {
        if (!lengths.length) fail('a length repeated before any');
        lengths.push(...new Array(bits(2) + 3).fill(lengths.at(-1)));
      } else lengths.push(...new Array(symbol === 17 ? bits(3) + 3 : bits(7) + 11).fill(0));
    }
    if (lengths.length > literalCount + distanceCount) fail('more code lengths than codes');
    return [huffman(lengths.slice(0, literalCount)), huffman(lengths.slice(literalCount))];
  }

  function compressed(literals, distances) {
    for (;;) {
      const symbol = symbolOf(literals);
      if (symbol < 256) {
        room(1);
        output[size++] = symbol;
      } else if (symbol === 256) {
        return;
      } else {
        const lengthAt = symbol - 257;
        if (lengthAt >= LengthBase.length) fail('a length beyond the table');
        const length = LengthBase[lengthAt] + bits(LengthExtra[lengthAt]);
        const distanceAt = symbolOf(distances);
        if (distanceAt >= DistanceBase.length) fail('a distance beyond the table');
        const distance = DistanceBase[distanceAt] + bits(DistanceExtra[distanceAt]);
        if (distance > size) fail('a distance back past the start');
        room(length);
        // Byte by byte: a copy may run on into what it writes.
        for (let i = 0; i < length; i++, size++) output[size] = output[size - distance];
      }
    }
  }

  let last = 0;
  while (!last) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) stored();
    else if (type === 1) compressed(fixedLiterals, fixedDistances);
    else if (type === 2) compressed(...dynamicCodes());
    else fail('a block of no known type');
  }
  return output.slice(0, size);
}
