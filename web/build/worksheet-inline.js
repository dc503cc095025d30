// The single file's worksheet: its code and styles built apart from the page
// (one module with its own copies of the little it shares with the drill and
// with the worksheet's core inside, and one style sheet with the worksheet's
// face of the font inside), and put into the page inside a template, where the
// browser neither runs nor applies them until the worksheet first opens
// (src/worksheet/load-inline.js). The Content-Security-Policy step then
// allows each by its hash, as it does the page's own.
import { build } from 'vite';

// Script text must not end its element early, nor open a comment that would
// keep the element from ending.
const scriptSafe = (code) => code.replace(/<(\/script|!--)/gi, '\\x3C$1');

export default function worksheetInline({ root, entry, alias }) {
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
        return [
          {
            tag: 'template',
            attrs: { id: 'WorksheetFiles' },
            children: [
              { tag: 'style', children: String(styles[0].source) },
              { tag: 'script', attrs: { type: 'module' }, children: scriptSafe(chunks[0].code) },
            ],
            injectTo: 'body',
          },
        ];
      },
    },
  };
}
