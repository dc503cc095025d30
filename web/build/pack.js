// Bytes packed for the single file's worksheet: coded by xz as a raw LZMA
// stream, with the properties the page decodes it with (src/lzma.js), and
// written in base 85.
import { execFileSync } from 'node:child_process';
import { encode } from '../src/base85.js';
import { LzmaProperties } from '../src/lzma.js';

// The raw stream xz codes at one of its presets, densest by default.
export function codeLzma(bytes, preset = '9e') {
  const { literalContextBits, literalPositionBits, positionBits } = LzmaProperties;
  // The dictionary is larger than anything packed here: a larger one would
  // only cost xz memory.
  const filter = `preset=${preset},dict=1MiB,lc=${literalContextBits},lp=${literalPositionBits},pb=${positionBits}`;
  return execFileSync('xz', ['--format=raw', `--lzma1=${filter}`, '--stdout'], { input: bytes, maxBuffer: 64 << 20 });
}

export const packLzma = (bytes) => encode(codeLzma(bytes));
