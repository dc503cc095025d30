// The single file carries the worksheet's code, styles and core packed in a
// template (build/worksheet-inline.js), inert until the worksheet first
// opens: the browser neither runs nor styles with them while the drill
// starts. Opening unpacks them and puts the code and styles into the page as
// a module script and a style of their own, which the page's
// Content-Security-Policy allows by their hashes; the module hands back its
// exports, and takes the core's WebAssembly, by an event.
import { decode } from '../base85.js';
import { decodeLzma } from '../lzma.js';

export const WorksheetLoaded = 'drill-worksheet-loaded';

// { wasm, style, script }: the core's bytes and the texts, decoded from the
// template's text in base 85, which gives the size of each.
function unpack(template) {
  const [wasm, style, script] = ['wasm', 'style', 'script'].map((part) => Number(template.dataset[part]));
  const bytes = decodeLzma(decode(template.content.textContent), wasm + style + script);
  const text = new TextDecoder();
  return {
    wasm: bytes.subarray(0, wasm),
    style: text.decode(bytes.subarray(wasm, wasm + style)),
    script: text.decode(bytes.subarray(wasm + style)),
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
  const files = unpack(await template());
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
