// A core module's WebAssembly, which its glue carries as base64 in a data
// address: the single file carries it packed instead, and hands it to the
// glue (wasmBinary) as the core is made.
const WasmDataUrl = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/g;

// The glue without its WebAssembly, and the WebAssembly's bytes.
export function takeWasm(code) {
  const found = [...code.matchAll(WasmDataUrl)];
  if (found.length !== 1) throw new Error(`a core's module should hold one WebAssembly, not ${found.length}`);
  const [{ 0: url, 1: base64, index }] = found;
  return {
    code: code.slice(0, index) + url.slice(0, -base64.length) + code.slice(index + url.length),
    wasm: Buffer.from(base64, 'base64'),
  };
}
