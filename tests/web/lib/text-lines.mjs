// What a box shows of its text, measured in the page, and the one comparison
// every wrap check makes against the desktop's lines.

// Runs in the page. Sets each text in turn as the caption of the element with
// the given id (when a text is given) and reports, per text, the lines the box
// shows it in, the characters that stand out of the box at its sides, and
// whether its lines are taller together than the box. A character belongs to a
// line by its rectangle (Range.getClientRects, one character at a time); one
// with no rectangle or no width is not shown (a collapsed space). Heights go by
// the line height: a glyph's own rectangle is its font's, often taller than
// the line it is drawn in.
export function measureLines(id, texts) {
  const element = document.getElementById(id);
  const original = element.textContent;
  const range = document.createRange();
  // Half a CSS pixel: below what a reader sees, above layout rounding.
  const slack = 0.5;
  const measure = () => {
    const box = element.getBoundingClientRect();
    const node = element.firstChild;
    const lines = [];
    const outside = [];
    let line = null;
    const data = node ? node.data : '';
    for (let index = 0; index < data.length; ) {
      const size = data.codePointAt(index) > 0xffff ? 2 : 1;
      const character = data.slice(index, index + size);
      range.setStart(node, index);
      range.setEnd(node, index + size);
      index += size;
      const rect = [...range.getClientRects()].find((candidate) => candidate.width > 0);
      if (!rect) continue;
      if (!line || rect.top >= line.top + line.height / 2) {
        line = { top: rect.top, height: rect.height, text: '' };
        lines.push(line);
      }
      line.text += character;
      // Spaces may hang past the end of a line; only what is drawn must fit.
      if (character.trim() && (rect.left < box.left - slack || rect.right > box.right + slack)) {
        outside.push(character);
      }
    }
    const lineHeight = parseFloat(getComputedStyle(element).lineHeight) || (lines[0]?.height ?? 0);
    const tooTall =
      lines.length * lineHeight > box.height + slack
        ? `${lines.length} lines of ${lineHeight.toFixed(2)} px in ${box.height.toFixed(2)} px`
        : null;
    return { lines: lines.map((shown) => shown.text), outside, tooTall };
  };
  const results = (texts ?? [null]).map((text) => {
    if (text !== null) element.textContent = text;
    return measure();
  });
  element.textContent = original;
  return results;
}

// Whether a measured text shows whole inside its box.
export const fits = (shown) => shown.outside.length === 0 && !shown.tooTall;

// A line's spaces at its end may hang or collapse at a break; the characters
// up to them, and every space before them, must be the desktop's.
export const trimmed = (lines) => lines.map((line) => line.trimEnd());

// The entries whose lines differ from the desktop's, or that do not fit.
export function wrapMismatches(entries, measured) {
  return entries.flatMap((entry, index) => {
    const shown = measured[index];
    const same = JSON.stringify(trimmed(shown.lines)) === JSON.stringify(trimmed(entry.questionLines));
    if (same && fits(shown)) return [];
    return [
      {
        entry: index,
        desktop: entry.questionLines,
        page: shown.lines,
        ...(shown.outside.length ? { outsideTheBox: shown.outside.join('') } : {}),
        ...(shown.tooTall ? { tooTall: shown.tooTall } : {}),
      },
    ];
  });
}
