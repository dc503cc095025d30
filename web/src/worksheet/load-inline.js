// The single file carries the worksheet's code, styles and core packed in a
// template (build/worksheet-inline.js), inert until the worksheet first
// opens: the browser neither runs nor styles with them while the drill
// starts. Opening unpacks them and puts the code and styles into the page as
// a module script and a style of their own, which the page's
// Content-Security-Policy allows by their hashes; the module hands back its
// exports, and takes the core's WebAssembly, by an event.
import { decode } from '../base85.js';

export const WorksheetLoaded = 'drill-worksheet-loaded';

// { wasm, style, script }: the core's bytes and the texts, inflated from the
// template's text in base 85, which gives the sizes of the first two.
async function unpack(template) {
  const packed = decode(template.content.textContent);
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
  const styleStart = Number(template.dataset.wasm);
  const scriptStart = styleStart + Number(template.dataset.style);
  const text = new TextDecoder();
  return {
    wasm: bytes.subarray(0, styleStart),
    style: text.decode(bytes.subarray(styleStart, scriptStart)),
    script: text.decode(bytes.subarray(scriptStart)),
  };
}

// The template follows the drill's script, which runs as the parser reaches
// it: an address that opens the worksheet at once waits for the rest of the page.
async function template() {
  if (document.readyState === 'loading') {
    await new Promise((parsed) => document.addEventListener('DOMContentLoaded', parsed, { once: true }));
  }
  return document.getElementById('WorksheetFiles');
}

export async function loadWorksheet() {
  const files = await unpack(await template());
  return new Promise((loaded, failed) => {
    const refused = (event) => failed(new Error(`the worksheet is refused: ${event.violatedDirective}`));
    document.addEventListener('securitypolicyviolation', refused, { once: true });
    document.addEventListener(
      WorksheetLoaded,
      ({ detail: { view, takeWasm } }) => {
        document.removeEventListener('securitypolicyviolation', refused);
        takeWasm(files.wasm);
        loaded(view);
      },
      { once: true },
    );
    const style = document.createElement('style');
    style.textContent = files.style;
    const script = document.createElement('script');
    script.type = 'module';
    script.textContent = files.script;
    document.head.append(style, script);
  });
}
