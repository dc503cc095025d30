// The single file's drill core: its WebAssembly taken out of the glue's
// base64 and carried deflated, in base 85, a third of the text, and inflated
// as the page's script starts (src/inline-drill-core.js), synchronously, so
// that the drill is still ready before the parser reads on.
import { readFileSync } from 'node:fs';
import { deflateRawSync } from 'node:zlib';
import { encode } from '../src/base85.js';
import { takeWasm } from './glue-wasm.js';

const Packed = 'virtual:drill-core-wasm';

export default function drillInline(coreModule) {
  return {
    name: 'drill-core-inline',
    enforce: 'pre',
    resolveId: (id) => (id === Packed ? `\0${Packed}` : null),
    load(id) {
      if (id !== `\0${Packed}`) return null;
      const { wasm } = takeWasm(readFileSync(coreModule, 'utf8'));
      return `export default ${JSON.stringify(encode(deflateRawSync(wasm, { level: 9 })))};`;
    },
    transform: (code, id) => (id === coreModule ? takeWasm(code).code : null),
  };
}
