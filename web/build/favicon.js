// The window's icon as the page's favicon: a file of the site, or, in the
// single file, a data URL inside the page.
import { readFileSync } from 'node:fs';

export default function favicon({ iconPath, inline }) {
  const svg = readFileSync(iconPath);
  return {
    name: 'drill-favicon',
    generateBundle() {
      if (!inline) this.emitFile({ type: 'asset', fileName: 'icon.svg', source: svg });
    },
    transformIndexHtml() {
      const href = inline ? `data:image/svg+xml;base64,${svg.toString('base64')}` : 'icon.svg';
      return [{ tag: 'link', attrs: { rel: 'icon', type: 'image/svg+xml', href }, injectTo: 'head' }];
    },
  };
}
