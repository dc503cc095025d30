// Raw LZMA data (the stream xz writes with --format=raw --lzma1) decoded
// into as many bytes as the single file says it packed. The file carries
// the worksheet's core, code and styles so, a sixth smaller than deflated,
// and the browser has no LZMA decoder of its own; they are decoded once, as
// the worksheet first opens.

// A raw stream does not say how it was coded: the packing (build/pack.js)
// codes with these, and they are read back with them. Text and code have no
// four-byte structure, so the position takes one bit, not xz's two: about
// 130 bytes fewer packed.
export const LzmaProperties = { literalContextBits: 3, literalPositionBits: 0, positionBits: 1 };

const ProbabilityBits = 11;
const Even = 1 << (ProbabilityBits - 1);
const AdaptShift = 5;
const States = 12;
const LiteralStates = 7; // states from here on follow a copy
const EndMarker = 0xffffffff;

// range and code are unsigned 32-bit numbers, kept as int32 so that the
// engine keeps them in registers: compared through their sign bit flipped.
const Sign = 1 << 31;
const below = (a, b) => (a ^ Sign) < (b ^ Sign);

class RangeDecoder {
  constructor(input) {
    if (input.length < 5 || input[0] !== 0) throw new Error('not LZMA data');
    this.input = input;
    this.at = 5;
    this.range = -1;
    this.code = (input[1] << 24) | (input[2] << 16) | (input[3] << 8) | input[4];
    if (this.code === this.range) throw new Error('not LZMA data');
  }

  next() {
    if (this.at === this.input.length) throw new Error('the packed data ends too soon');
    return this.input[this.at++];
  }

  bit(probabilities, index) {
    const probability = probabilities[index];
    const bound = Math.imul(this.range >>> ProbabilityBits, probability);
    let bit = 0;
    if (below(this.code, bound)) {
      this.range = bound;
      probabilities[index] = probability + (((1 << ProbabilityBits) - probability) >>> AdaptShift);
    } else {
      this.range = (this.range - bound) | 0;
      this.code = (this.code - bound) | 0;
      probabilities[index] = probability - (probability >>> AdaptShift);
      bit = 1;
    }
    if ((this.range & 0xff000000) === 0) {
      this.range <<= 8;
      this.code = (this.code << 8) | this.next();
    }
    return bit;
  }

  // Bits of even odds, the most significant first.
  direct(count) {
    let value = 0;
    for (; count > 0; count--) {
      this.range >>>= 1;
      let bit = 0;
      if (!below(this.code, this.range)) {
        this.code = (this.code - this.range) | 0;
        bit = 1;
      }
      value = value * 2 + bit;
      if ((this.range & 0xff000000) === 0) {
        this.range <<= 8;
        this.code = (this.code << 8) | this.next();
      }
    }
    return value;
  }

  // A number of `bits` bits, its most significant bit first, each coded by
  // the probability its leading bits pick (at base + 1 ... base + 2 ** bits - 1).
  tree(probabilities, base, bits) {
    let node = 1;
    for (let i = 0; i < bits; i++) node = (node << 1) | this.bit(probabilities, base + node);
    return node - (1 << bits);
  }

  // The same with the least significant bit first.
  reverseTree(probabilities, base, bits) {
    let node = 1;
    let value = 0;
    for (let i = 0; i < bits; i++) {
      const bit = this.bit(probabilities, base + node);
      node = (node << 1) | bit;
      value |= bit << i;
    }
    return value;
  }
}

const probabilities = (count) => new Uint16Array(count).fill(Even);

// A copy's length less two: a choice between a low (0–7) and a middle (8–15)
// code for each position state, and a high one (16–271) shared.
const LowCodes = 2;
const MiddleCodes = LowCodes + (16 << 3);
const HighCode = MiddleCodes + (16 << 3);
const lengthCoder = () => probabilities(HighCode + 256);

function lengthOf(decoder, coder, positionState) {
  if (decoder.bit(coder, 0) === 0) return decoder.tree(coder, LowCodes + (positionState << 3), 3);
  if (decoder.bit(coder, 1) === 0) return 8 + decoder.tree(coder, MiddleCodes + (positionState << 3), 3);
  return 16 + decoder.tree(coder, HighCode, 8);
}

// A copy's distance less one: a slot of six bits, picked by the copy's
// length, gives its top bits; the rest follow by small reverse trees
// (distances below 128), or as bits of even odds and four aligned ones.
const SlotsWithTrees = 14;
const FullDistances = 128;
const distanceCoders = () => ({
  slots: probabilities(4 << 6),
  middle: probabilities(1 + FullDistances - SlotsWithTrees),
  aligned: probabilities(16),
});

function distanceOf(decoder, coders, length) {
  const slot = decoder.tree(coders.slots, Math.min(length, 3) << 6, 6);
  if (slot < 4) return slot;
  const bits = (slot >>> 1) - 1;
  const top = (2 | (slot & 1)) * 2 ** bits;
  if (slot < SlotsWithTrees) return top + decoder.reverseTree(coders.middle, top - slot, bits);
  return top + decoder.direct(bits - 4) * 16 + decoder.reverseTree(coders.aligned, 0, 4);
}

// The `size` bytes the stream holds, read up to its end marker; data that is
// not such a stream, that ends or refers back too soon, or that holds more or
// less than `size` bytes, is refused rather than read as something else.
export function decodeLzma(input, size) {
  const { literalContextBits, literalPositionBits, positionBits } = LzmaProperties;
  const positionMask = (1 << positionBits) - 1;
  const literalPositionMask = (1 << literalPositionBits) - 1;
  const decoder = new RangeDecoder(input);
  const out = new Uint8Array(size);
  const literals = probabilities(0x300 << (literalContextBits + literalPositionBits));
  const isCopy = probabilities(States << 4);
  const isRepeat = probabilities(States);
  const isRepeat0 = probabilities(States);
  const isRepeat1 = probabilities(States);
  const isRepeat2 = probabilities(States);
  const isLongRepeat0 = probabilities(States << 4);
  const lengths = lengthCoder();
  const repeatLengths = lengthCoder();
  const distances = distanceCoders();
  let state = 0;
  let rep0 = 0;
  let rep1 = 0;
  let rep2 = 0;
  let rep3 = 0;
  let at = 0;
  for (;;) {
    const positionState = at & positionMask;
    if (decoder.bit(isCopy, (state << 4) + positionState) === 0) {
      if (at === size) throw new Error('the packed data holds more than was said');
      const previous = at > 0 ? out[at - 1] : 0;
      const base = 0x300 * (((at & literalPositionMask) << literalContextBits) + (previous >>> (8 - literalContextBits)));
      let symbol = 1;
      if (state >= LiteralStates) {
        // After a copy, the byte the copy would have given next guides the
        // literal's bits for as long as they agree with it.
        let matchByte = out[at - rep0 - 1];
        do {
          const matchBit = (matchByte >>> 7) & 1;
          matchByte <<= 1;
          const bit = decoder.bit(literals, base + ((1 + matchBit) << 8) + symbol);
          symbol = (symbol << 1) | bit;
          if (bit !== matchBit) break;
        } while (symbol < 0x100);
      }
      while (symbol < 0x100) symbol = (symbol << 1) | decoder.bit(literals, base + symbol);
      out[at++] = symbol;
      state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
      continue;
    }
    let length;
    if (decoder.bit(isRepeat, state) !== 0) {
      if (at === 0) throw new Error('the packed data copies from before its start');
      if (at === size) throw new Error('the packed data holds more than was said');
      if (decoder.bit(isRepeat0, state) === 0) {
        if (decoder.bit(isLongRepeat0, (state << 4) + positionState) === 0) {
          state = state < LiteralStates ? 9 : 11;
          out[at] = out[at - rep0 - 1];
          at++;
          continue;
        }
      } else {
        let distance;
        if (decoder.bit(isRepeat1, state) === 0) {
          distance = rep1;
        } else {
          if (decoder.bit(isRepeat2, state) === 0) {
            distance = rep2;
          } else {
            distance = rep3;
            rep3 = rep2;
          }
          rep2 = rep1;
        }
        rep1 = rep0;
        rep0 = distance;
      }
      length = lengthOf(decoder, repeatLengths, positionState);
      state = state < LiteralStates ? 8 : 11;
    } else {
      rep3 = rep2;
      rep2 = rep1;
      rep1 = rep0;
      length = lengthOf(decoder, lengths, positionState);
      state = state < LiteralStates ? 7 : 10;
      rep0 = distanceOf(decoder, distances, length);
      if (rep0 === EndMarker) {
        if (at < size) throw new Error('the packed data ends too soon');
        return out;
      }
      if (rep0 >= at) throw new Error('the packed data copies from before its start');
    }
    length += 2;
    if (length > size - at) throw new Error('the packed data holds more than was said');
    for (let from = at - rep0 - 1, end = at + length; at < end; ) out[at++] = out[from++];
  }
}
