// Puts the window's fixed texts into the page's markup at build time, taken
// from the compiled drill core itself, so the page shows them from its first
// paint and no text of the window is written twice.
import { pathToFileURL } from 'node:url';

const escapeHtml = (text) =>
  text.replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]);

export default function formTexts(coreModulePath) {
  return {
    name: 'drill-form-texts',
    transformIndexHtml: {
      order: 'pre',
      async handler(html) {
        const { default: createDrillCore } = await import(pathToFileURL(coreModulePath).href);
        const texts = (await createDrillCore()).formTexts();
        return html.replace(/\{\{(\w+)\}\}/g, (token, name) => {
          if (!(name in texts)) throw new Error(`the core has no form text "${name}"`);
          return escapeHtml(texts[name]);
        });
      },
    },
  };
}
