// A printed PDF as poppler-utils read it: each page's size and its text laid
// out as on paper, the fonts the file uses and the raster images it holds;
// and its pages as pictures, to be looked at.
import { execFileSync } from 'node:child_process';

const run = (program, args) => execFileSync(program, args, { encoding: 'utf8', maxBuffer: 64 << 20 });

// Every page's size in points, from pdfinfo's "Page    1 size: 595.276 x 841.89 pts (A4)".
function pageSizes(path) {
  const info = run('pdfinfo', ['-f', '1', '-l', '100000', path]);
  return [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts/gm)].map(([, width, height]) => ({
    width: Number(width),
    height: Number(height),
  }));
}

// pdffonts' table: the rows under its dashed rule. Its columns (name, type,
// encoding, emb, sub, uni, object, generation) end in seven single words, so
// the row is read from the right: a font's name may hold spaces.
function fonts(path) {
  const lines = run('pdffonts', [path]).split('\n');
  const rule = lines.findIndex((line) => line.startsWith('-----'));
  return lines
    .slice(rule + 1)
    .filter((line) => line.trim())
    .map((line) => {
      const words = line.trim().split(/\s+/);
      const [emb, sub, uni] = words.slice(-5, -2);
      return { line, emb, sub, uni };
    });
}

// pdfimages' list: a row under its dashed rule for every raster image.
function images(path) {
  const lines = run('pdfimages', ['-list', path]).split('\n');
  const rule = lines.findIndex((line) => line.startsWith('-----'));
  return lines.slice(rule + 1).filter((line) => line.trim());
}

// { pages: [{ width, height, text }], fonts: [{ line, emb, sub, uni }], images: [line] }
export function readPdf(path) {
  const sizes = pageSizes(path);
  const texts = run('pdftotext', ['-layout', '-enc', 'UTF-8', path, '-']).split('\f');
  // pdftotext ends every page with a form feed: the last piece is empty.
  if (texts.at(-1).trim() === '') texts.pop();
  if (texts.length !== sizes.length) {
    throw new Error(`pdfinfo counts ${sizes.length} pages in ${path}, pdftotext ${texts.length}`);
  }
  return { pages: sizes.map((size, index) => ({ ...size, text: texts[index] })), fonts: fonts(path), images: images(path) };
}

// Renders pages to prefix-N.png at the resolution given, for a person to
// look at: the pages numbered (from 1), or every page; returns nothing, the
// files are beside prefix.
export function renderPages(path, prefix, { pages = null, dpi = 60 } = {}) {
  if (!pages) {
    run('pdftoppm', ['-r', String(dpi), '-png', path, prefix]);
    return;
  }
  for (const page of new Set(pages)) {
    run('pdftoppm', ['-r', String(dpi), '-png', '-f', String(page), '-l', String(page), path, prefix]);
  }
}
