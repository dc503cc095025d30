// The single file's worksheet: its code and styles built apart from the page
// (one module with its own copies of the little it shares with the drill and
// with the worksheet's core inside, and one style sheet with the worksheet's
// face of the font inside), and put into the page packed: gzipped, in base64,
// the text of an inert template in the head. The browser neither runs nor
// applies them until the worksheet first opens
// (src/worksheet/load-inline.js), and every byte of the file is a byte the
// drill's start parses: packed, they are a third fewer, and in the head they
// are parsed before there is anything to draw. The texts are handed to the
// Content-Security-Policy step through `files`, to be allowed by their hashes
// as the page's own are.
import { gzipSync } from 'node:zlib';
import { build } from 'vite';

export default function worksheetInline({ root, entry, alias, files }) {
  return {
    name: 'drill-worksheet-inline',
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
        files.style = String(styles[0].source);
        files.script = chunks[0].code;
        const packed = gzipSync(JSON.stringify(files), { level: 9 }).toString('base64');
        return [{ tag: 'template', attrs: { id: 'WorksheetFiles' }, children: packed, injectTo: 'head' }];
      },
    },
  };
}
