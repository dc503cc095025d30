// The single file's worksheet: its code and styles built apart from the page
// (one module with its own copies of the little it shares with the drill and
// with the glue of the worksheet's core inside, and one style sheet with the
// worksheet's face of the font inside), and put into the page packed, with
// the core's WebAssembly, as the text of an inert template at the end of the
// body. The browser neither runs nor applies them until the worksheet first
// opens (src/worksheet/load-inline.js), but every byte of the file is a byte
// the browser decodes and parses. So the drill's script, a classic script in
// the single file, is moved to just before the template: the parser runs it
// when it gets there, and the drill is ready before the parser reads on
// into the template (src/main.js). And the bytes are packed once: the
// WebAssembly taken out of the module's base64 and packed as bytes, with
// the code and styles, in one LZMA stream, written in base 85
// (build/pack.js). The face stays base64 in the styles, which LZMA takes
// back to nearly its own size.
// The texts are handed to the Content-Security-Policy step through `files`,
// to be allowed by their hashes as the page's own are.
import { readFileSync, writeFileSync } from 'node:fs';
import { build } from 'vite';
import { takeWasm } from './glue-wasm.js';
import { packLzma } from './pack.js';

// The page's script, inlined in the head by the single-file step.
const DrillScript = /<script type="module"[^>]*>([\s\S]*?)<\/script>\s*/g;
const Template = '<template id="WorksheetFiles"';

// The page with its script moved to just before the worksheet's template.
function drillFirst(html) {
  const scripts = [...html.matchAll(DrillScript)];
  if (scripts.length !== 1 || !html.includes(Template)) {
    throw new Error("the single file should have one script, and the worksheet's template");
  }
  const [{ 0: tag, 1: code }] = scripts;
  // Replaced by functions: a replacement string would read the code's own
  // '$$' or '$&' as patterns.
  return html.replace(tag, () => '').replace(Template, () => `<script>${code}</script>\n${Template}`);
}

export default function worksheetInline({ root, entry, alias, files }) {
  let page;
  return {
    name: 'drill-worksheet-inline',
    configResolved(config) {
      page = `${config.build.outDir}/index.html`;
    },
    closeBundle() {
      writeFileSync(page, drillFirst(readFileSync(page, 'utf8')));
    },
    transformIndexHtml: {
      order: 'post',
      async handler() {
        const [{ output }] = await build({
          configFile: false,
          root,
          base: './',
          logLevel: 'warn',
          resolve: { alias },
          build: {
            write: false,
            target: 'es2022',
            assetsInlineLimit: Number.MAX_SAFE_INTEGER,
            modulePreload: false,
            cssCodeSplit: false,
            rolldownOptions: { input: entry },
          },
        }).then((result) => (Array.isArray(result) ? result : [result]));
        const chunks = output.filter((file) => file.type === 'chunk');
        const styles = output.filter((file) => file.fileName.endsWith('.css'));
        const others = output.filter((file) => !chunks.includes(file) && !styles.includes(file));
        if (chunks.length !== 1 || styles.length !== 1 || others.length) {
          throw new Error(`the worksheet should build to one module and one style sheet, not ${output.map((file) => file.fileName)}`);
        }
        const { code, wasm } = takeWasm(chunks[0].code);
        files.style = String(styles[0].source);
        files.script = code;
        const style = Buffer.from(files.style);
        const script = Buffer.from(code);
        const packed = packLzma(Buffer.concat([wasm, style, script]));
        const attrs = { id: 'WorksheetFiles', 'data-wasm': wasm.length, 'data-style': style.length, 'data-script': script.length };
        return [{ tag: 'template', attrs, children: packed, injectTo: 'body' }];
      },
    },
  };
}
