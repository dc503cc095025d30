// Adds the page's Content-Security-Policy: its own files only, and the
// WebAssembly of the core. The single file carries its script and style
// inline, so there each is allowed by its hash instead, as are the script
// and style it puts into itself later (`added`). Runs on the written page,
// once every other step has put into it what it puts.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const hashOf = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

function policy({ scripts, styles }) {
  return [
    "default-src 'none'",
    `script-src ${scripts} 'wasm-unsafe-eval'`,
    `style-src ${styles}`,
    "img-src 'self' data:",
    "font-src 'self' data:",
    "manifest-src 'self'",
    "connect-src 'self'",
    "worker-src 'self'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
}

export function addContentSecurityPolicy(html, { inline, added = {} }) {
  let sources = { scripts: "'self'", styles: "'self'" };
  if (inline) {
    const hashes = (tag, later) => {
      const texts = [...html.matchAll(new RegExp(`<${tag}\\b[^>]*>([\\s\\S]*?)</${tag}>`, 'g'))].map((m) => m[1]);
      if (later !== undefined) texts.push(later);
      return texts.map(hashOf).join(' ');
    };
    sources = { scripts: hashes('script', added.script), styles: hashes('style', added.style) };
  }
  const meta = `<meta http-equiv="Content-Security-Policy" content="${policy(sources)}">`;
  return html.replace('<meta charset="utf-8">', `<meta charset="utf-8">\n  ${meta}`);
}

export default function contentSecurityPolicy({ inline, added }) {
  let page;
  return {
    name: 'drill-content-security-policy',
    configResolved(config) {
      page = `${config.build.outDir}/index.html`;
    },
    closeBundle: {
      order: 'post',
      handler() {
        writeFileSync(page, addContentSecurityPolicy(readFileSync(page, 'utf8'), { inline, added }));
      },
    },
  };
}
