// The worksheet's core as the single file runs it: the core's glue, whose
// WebAssembly the single file carries apart as bytes (build/worksheet-inline.js),
// handed to it by the loader before the view makes its core.
import createCoreFromGlue from 'worksheet-core-glue';

let wasmBinary;

export function takeWasm(bytes) {
  wasmBinary = bytes;
}

export default () => createCoreFromGlue({ wasmBinary });
