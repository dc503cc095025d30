// What makes the site folder an app that works offline: the web app manifest
// with its icons, a link to it from the page, and a Workbox service worker
// that keeps every file of the site after the first visit.
import { readFileSync } from 'node:fs';
import { generateSW } from 'workbox-build';

const icon = (size) => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' });

const manifest = {
  id: './',
  name: '多角形の内角・外角',
  short_name: '多角形の内角・外角',
  description: '多角形の内角と外角の練習問題を出題し、問題文をコピーしてワープロソフトに貼り付けます。',
  lang: 'ja',
  dir: 'ltr',
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: '#e9ece9',
  theme_color: '#80ff80',
  icons: [icon(192), icon(512)],
};

export default function appShell({ assetsDir }) {
  let outDir;
  return {
    name: 'drill-app-shell',
    configResolved(config) {
      outDir = config.build.outDir;
    },
    transformIndexHtml() {
      return [
        { tag: 'link', attrs: { rel: 'manifest', href: 'manifest.webmanifest' }, injectTo: 'head' },
        { tag: 'link', attrs: { rel: 'apple-touch-icon', href: 'icon-180.png' }, injectTo: 'head' },
        { tag: 'meta', attrs: { name: 'theme-color', content: manifest.theme_color }, injectTo: 'head' },
      ];
    },
    generateBundle() {
      this.emitFile({ type: 'asset', fileName: 'manifest.webmanifest', source: JSON.stringify(manifest, null, 2) });
      for (const size of [180, 192, 512]) {
        this.emitFile({ type: 'asset', fileName: `icon-${size}.png`, source: readFileSync(`${assetsDir}/icon-${size}.png`) });
      }
    },
    async closeBundle() {
      // Precaches everything, so that after one visit the drill starts offline.
      await generateSW({
        globDirectory: outDir,
        globPatterns: ['**/*'],
        swDest: `${outDir}/sw.js`,
        inlineWorkboxRuntime: true,
        navigateFallback: 'index.html',
        cleanupOutdatedCaches: true,
        clientsClaim: true,
        sourcemap: false,
        mode: 'production',
      });
    },
  };
}
