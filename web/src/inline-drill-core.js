// The drill's core as the single file runs it: the core's glue, handed its
// WebAssembly, which the file carries deflated (build/drill-inline.js).
import createCoreFromGlue from 'drill-core-glue';
import packed from 'virtual:drill-core-wasm';
import { decode } from './base85.js';
import { inflateRaw } from './inflate.js';

export default () => createCoreFromGlue({ wasmBinary: inflateRaw(decode(packed)) });
