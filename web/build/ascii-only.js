// Writes the single file in ASCII alone, its other characters (the window's
// texts in the markup, a font name in the styles, the licences' copyright
// signs) as references: in the markup and its comments as HTML character
// references, in the styles as CSS escapes. Chromium decodes the whole file
// before it parses it; a file of ASCII alone it decodes a few times faster,
// and every byte of it, the packed worksheet's too, is decoded before the
// drill can start. The scripts must be ASCII already: the build fails if not.
// Runs on the written page after the licences are added, before its
// Content-Security-Policy hashes its texts.
import { readFileSync, writeFileSync } from 'node:fs';

const codePoints = (text, escape) => [...text].map((c) => (c.codePointAt(0) < 0x80 ? c : escape(c.codePointAt(0)))).join('');
const htmlReference = (code) => `&#x${code.toString(16)};`;
// A CSS escape ends at the space after its hexadecimal digits.
const cssEscape = (code) => `\\${code.toString(16)} `;

export function asciiOnly(html) {
  return html
    .split(/(<(script|style)\b[^>]*>[\s\S]*?<\/\2>)/)
    .map((part, index, parts) => {
      if (index % 3 === 2) return '';
      const element = parts[index + 1];
      if (index % 3 === 0) return codePoints(part, htmlReference);
      if (element === 'style') return codePoints(part, cssEscape);
      if (/[^\0-\x7f]/.test(part)) throw new Error('a script of the single file is not in ASCII');
      return part;
    })
    .join('');
}

export default function asciiOnlyPage() {
  let page;
  return {
    name: 'drill-ascii-only',
    configResolved(config) {
      page = `${config.build.outDir}/index.html`;
    },
    closeBundle: {
      order: 'post',
      handler() {
        writeFileSync(page, asciiOnly(readFileSync(page, 'utf8')));
      },
    },
  };
}
