// Puts the window's fixed texts, and the worksheet's the markup needs (the
// link to it), into the page's markup at build time, taken from the compiled
// drill core itself (the drill's module and the worksheet's), so the page
// shows them from its first paint and no text is written twice.
import { pathToFileURL } from 'node:url';

const escapeHtml = (text) =>
  text.replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]);

const load = async (path) => (await import(pathToFileURL(path).href)).default();

export default function formTexts(coreModulePath, sheetModulePath) {
  return {
    name: 'drill-form-texts',
    transformIndexHtml: {
      order: 'pre',
      async handler(html) {
        const [core, sheetCore] = await Promise.all([load(coreModulePath), load(sheetModulePath)]);
        const texts = { ...core.formTexts() };
        for (const [name, text] of Object.entries(sheetCore.worksheetTexts())) {
          if (typeof text !== 'string') continue;
          if (name in texts) throw new Error(`the core has two texts named "${name}"`);
          texts[name] = text;
        }
        return html.replace(/\{\{(\w+)\}\}/g, (token, name) => {
          if (!(name in texts)) throw new Error(`the core has no form text "${name}"`);
          return escapeHtml(texts[name]);
        });
      },
    },
  };
}
