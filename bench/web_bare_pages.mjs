// Makes the bare pages from the built drill pages: the same markup, styles,
// pictures and font, with the page's module replaced by bench/web-bare/bare.js.
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const bareModule = new URL('./web-bare/bare.js', import.meta.url);
const hashOf = (text) => `sha256-${createHash('sha256').update(text).digest('base64')}`;

function replaceOnce(text, pattern, replacement) {
  let count = 0;
  const result = text.replace(pattern, (...match) => {
    count += 1;
    return typeof replacement === 'function' ? replacement(...match) : replacement;
  });
  if (count !== 1) throw new Error(`expected one match of ${pattern}, found ${count}`);
  return result;
}

// The site folder: its module script points at bare.js, put beside the page.
function bareSite(site, dir) {
  cpSync(site, dir, { recursive: true });
  const page = join(dir, 'index.html');
  const moduleScript = /<script type="module"[^>]*src="[^"]*"><\/script>/g;
  const html = replaceOnce(readFileSync(page, 'utf8'), moduleScript, '<script type="module" src="./bare.js"></script>');
  writeFileSync(page, html);
  cpSync(bareModule, join(dir, 'bare.js'));
}

// The single file: its inline script becomes bare.js, and the policy allows
// bare.js by its hash in place of the script's. What templates hold, inert
// until the page puts it in, stays as it is.
function bareSingle(single, path) {
  const bare = readFileSync(bareModule, 'utf8');
  const templates = [];
  let html = readFileSync(single, 'utf8').replace(/<template[\s\S]*?<\/template>/g, (template) => {
    templates.push(template);
    return `\0${templates.length - 1}\0`;
  });
  let scriptHash;
  html = replaceOnce(html, /(<script\b[^>]*>)([\s\S]*?)<\/script>/g, (_, tag, source) => {
    scriptHash = hashOf(source);
    return `${tag}${bare}</script>`;
  });
  html = replaceOnce(html, `'${scriptHash}'`, `'${hashOf(bare)}'`);
  writeFileSync(path, html.replace(/\0(\d+)\0/g, (_, index) => templates[Number(index)]));
}

// Returns { site, single, remove() }: the bare site folder and single file in
// a temporary folder.
export function makeBarePages({ site, single }) {
  const dir = mkdtempSync(join(tmpdir(), 'drill-bare-'));
  const remove = () => rmSync(dir, { recursive: true, force: true });
  try {
    bareSite(site, join(dir, 'site'));
    bareSingle(single, join(dir, 'single.html'));
  } catch (error) {
    remove();
    throw error;
  }
  return { site: join(dir, 'site'), single: join(dir, 'single.html'), remove };
}
