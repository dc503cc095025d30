// The degree sign as textbooks set it: wherever the page draws angles in its
// own face, 「°」 is no wider than the digit before it, and every other glyph
// keeps its width (「×」, 「　」 and the kanji a full width, a digit half of
// one). Measured as drawn, one character at a time, in the worksheet view's
// preview (the questions, the key and its working); in its pages under the
// print style sheet; and, where the engine prints, in the PDF it prints,
// read back word by word: each answer of digits and 「°」 as wide as its
// digits and a degree sign narrower than one, and each word as wide as its
// characters measured in the page. The drill window's question box stands
// in for the desktop's, whose "ＭＳ ゴシック" has a full-width degree sign:
// there it stays as wide as a kanji. The figures' labels are drawn in the
// page's face too, each within the room the core placed it in (a browser's
// own sans-serif may draw 「°」 a full width).
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { openSite } from '../lib/site.mjs';
import { renderPages } from '../lib/pdf.mjs';
import { worksheetReady } from '../lib/worksheet.mjs';

const Degree = '°';
const Kanji = /\p{Script=Han}/u;
const Digit = /[0-9]/;
// A character's advance may come out a pixel or so off its design width:
// WebKitGTK places characters at whole pixels as drawn (after the preview's
// scaling down of the pages), a character a pixel nearer or further than
// its advance from the next.
const SlackPx = 1.5;
// A word printed against the sum of its characters' advances: the PDF keeps
// positions to a thousandth of a point or so, a page's layout to a pixel's
// fraction, over a word of up to some 30 characters.
const WordSlackPt = 0.3;
// The core's room for a figure's label (FigureStyle): each character at most
// 0.65 em of the label's font.
const LabelCharWidth = 0.65;

// A sheet of words (the seven themes, 「　」 in its title) with its working,
// and one of figures of every figure theme alone, two versions each.
const WordsFragment =
  `#print?title=${encodeURIComponent('角の大きさ　第３回')}&counts=2,2,2,2,2,2,2,0,0,0` +
  '&order=mixed&versions=2&number=4821&working=1';
const FiguresFragment =
  `#print?title=${encodeURIComponent('図の角')}&counts=0,0,0,0,0,0,0,2,2,2,2,2,2` + '&order=theme&versions=2&number=808';

// Runs in the page: every character of the texts under the selector (not the
// figures', nor the spaced-out letters of a version's code), with its advance
// in ems of its element's font as drawn, divided by the scale the preview
// draws the page at: how far the next character on its line stands from it,
// or for the last its rectangle's width (WebKit's rectangle for a character
// at the start of an element takes in a little more than its advance); and
// the advance of the character before it.
function advances(selector) {
  const range = document.createRange();
  const measured = [];
  for (const root of document.querySelectorAll(selector)) {
    const page = root.closest('.sheet-page') ?? root;
    const scale = page.getBoundingClientRect().width / page.offsetWidth;
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      const style = getComputedStyle(element);
      if (element.closest('svg') || !element.checkVisibility() || parseFloat(style.letterSpacing)) continue;
      const px = parseFloat(style.fontSize) * scale;
      const rects = [...node.data].map((_, index) => {
        range.setStart(node, index);
        range.setEnd(node, index + 1);
        return range.getBoundingClientRect();
      });
      let before = null;
      for (let index = 0; index < node.data.length; ++index) {
        const character = node.data[index];
        const [rect, next] = [rects[index], rects[index + 1]];
        const sameLine =
          next && next.width > 0 && Math.abs(next.top - rect.top) < rect.height / 2 && next.left > rect.left;
        const width = rect.width > 0 && sameLine ? next.left - rect.left : rect.width;
        if (width > 0) {
          measured.push({ character, em: width / px, px, before, text: node.data });
          before = { character, em: width / px };
        }
      }
    }
  }
  return measured;
}

// Runs in the page: lets the print style sheet's rules apply on screen too
// (or, with off, takes them back), so the pages lay out as printing lays them.
function printRulesOnScreen(on) {
  const rules = (list) => [...list].flatMap((rule) => [rule, ...(rule.cssRules ? rules(rule.cssRules) : [])]);
  for (const sheet of document.styleSheets) {
    for (const rule of rules(sheet.cssRules)) {
      if (!(rule instanceof CSSMediaRule)) continue;
      const media = [...rule.media];
      if (on && media.includes('print') && !media.includes('screen')) {
        rule.media.appendMedium('screen');
        rule.media.appendMedium('print-on-screen');
      } else if (!on && media.includes('print-on-screen')) {
        rule.media.deleteMedium('screen');
        rule.media.deleteMedium('print-on-screen');
      }
    }
  }
  return document.body.offsetHeight;
}

// Runs in the page: the question box's degree sign, in ems of its font, as the
// box shows the question given.
function boxDegree(question) {
  const box = document.getElementById('Label1');
  const original = box.textContent;
  box.textContent = question;
  const range = document.createRange();
  const at = question.indexOf('°');
  range.setStart(box.firstChild, at);
  range.setEnd(box.firstChild, at + 1);
  const em = range.getBoundingClientRect().width / parseFloat(getComputedStyle(box).fontSize);
  box.textContent = original;
  return em;
}

// Runs in the page: each figure label's text, font and width as drawn (in the
// figure's millimetres), beside its font size.
function figureLabels() {
  return [...document.querySelectorAll('#Preview .figure svg text')].map((label) => ({
    text: label.textContent,
    font: getComputedStyle(label).fontFamily,
    width: label.getComputedTextLength(),
    size: parseFloat(label.getAttribute('font-size')),
  }));
}

// Checks the advances measured: every degree sign no wider than the digit
// before it (one after anything else is only told of), the full-width
// characters as wide as their font is high, a digit half as wide; gives each
// character's advance (the middle one measured, in ems) for what the PDF is
// compared with.
function checkAdvances(assert, measured, where) {
  const slack = (entry) => SlackPx / entry.px;
  const degrees = measured.filter((entry) => entry.character === Degree);
  assert.ok(degrees.length >= 20, `${where}: only ${degrees.length} degree signs drawn`);
  for (const entry of degrees) {
    if (!entry.before || !Digit.test(entry.before.character)) continue;
    assert.ok(
      entry.em <= entry.before.em + slack(entry),
      `${where}: 「°」 drawn ${entry.em.toFixed(3)} em wide after 「${entry.before.character}」 of ` +
        `${entry.before.em.toFixed(3)} em, in 「${entry.text}」`,
    );
  }
  const full = measured.filter(({ character }) => character === '×' || character === '\u3000' || Kanji.test(character));
  for (const character of ['×', '\u3000']) {
    assert.ok(full.some((entry) => entry.character === character), `${where}: no 「${character}」 drawn`);
  }
  for (const entry of full) {
    assert.ok(
      Math.abs(entry.em - 1) <= slack(entry),
      `${where}: 「${entry.character}」 drawn ${entry.em.toFixed(3)} em wide, not a full width, in 「${entry.text}」`,
    );
  }
  for (const entry of measured.filter(({ character }) => Digit.test(character))) {
    assert.ok(
      Math.abs(entry.em - 0.5) <= slack(entry),
      `${where}: 「${entry.character}」 drawn ${entry.em.toFixed(3)} em wide, not half a full width`,
    );
  }
  const ems = new Map();
  for (const { character, em } of measured) ems.set(character, [...(ems.get(character) ?? []), em]);
  const middle = (values) => values.sort((a, b) => a - b)[values.length >> 1];
  const advance = new Map([...ems].map(([character, values]) => [character, middle(values)]));
  const range = (entries) => {
    const ems = entries.map((entry) => entry.em);
    return `${Math.min(...ems).toFixed(3)}–${Math.max(...ems).toFixed(3)} em`;
  };
  return {
    advance,
    summary:
      `${degrees.length} 「°」 ${range(degrees)}, ` +
      `digits ${range(measured.filter(({ character }) => Digit.test(character)))}, ` +
      `「×」「　」 and ${full.filter(({ character }) => Kanji.test(character)).length} kanji ${range(full)}`,
  };
}

// The words of a PDF as pdftotext places them: each word's text, width and
// height in points.
function pdfWords(path) {
  const xml = execFileSync('pdftotext', ['-bbox', '-enc', 'UTF-8', path, '-'], { encoding: 'utf8', maxBuffer: 64 << 20 });
  const unescape = (text) =>
    text.replace(/&(amp|lt|gt|quot|apos);/g, (_, name) => ({ amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" })[name]);
  return [...xml.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)].map(
    ([, x0, y0, x1, y1, text]) => ({ text: unescape(text), width: x1 - x0, height: +(y1 - y0).toFixed(2) }),
  );
}

// The printed words, by the size they are printed at (their height). In each
// size, every word of characters measured in the page is as wide as they are
// there, at one size of em for them all; and the words of digits and a degree
// sign alone give, fitted over them all, a digit's width and the degree
// sign's, which must be no wider.
function checkPrinted(assert, words, advance, where) {
  const sizes = new Map();
  for (const word of words) sizes.set(word.height, [...(sizes.get(word.height) ?? []), word]);
  const sum = (values) => values.reduce((total, value) => total + value, 0);
  const fitted = [];
  let compared = 0;
  for (const [height, sized] of sizes) {
    const measured = sized
      .filter((word) => [...word.text].every((character) => advance.has(character)))
      .map((word) => ({ ...word, ems: sum([...word.text].map((character) => advance.get(character))) }));
    if (!measured.length) continue;
    const em = sum(measured.map((word) => word.width)) / sum(measured.map((word) => word.ems));
    for (const word of measured) {
      assert.ok(
        Math.abs(word.width - word.ems * em) <= WordSlackPt,
        `${where}: 「${word.text}」 printed ${word.width.toFixed(2)} pt wide, its characters ` +
          `${(word.ems * em).toFixed(2)} pt as the page draws them (em ${em.toFixed(2)} pt, words ${height} pt high)`,
      );
    }
    compared += measured.length;
    // width = digits × a digit + a degree sign, by least squares.
    const angles = sized.filter((word) => /^[0-9]+°$/.test(word.text)).map((word) => [word.text.length - 1, word.width]);
    if (new Set(angles.map(([digits]) => digits)).size < 2) continue;
    const meanDigits = sum(angles.map(([digits]) => digits)) / angles.length;
    const meanWidth = sum(angles.map(([, width]) => width)) / angles.length;
    const digit =
      sum(angles.map(([digits, width]) => (digits - meanDigits) * (width - meanWidth))) /
      sum(angles.map(([digits]) => (digits - meanDigits) ** 2));
    const degree = meanWidth - digit * meanDigits;
    for (const [digits, width] of angles) {
      assert.ok(
        Math.abs(width - (digits * digit + degree)) < 0.05,
        `${where}: an angle of ${digits} digits printed ${width.toFixed(3)} pt wide, off its digits and 「°」`,
      );
    }
    assert.ok(
      degree <= digit + 0.05,
      `${where}: 「°」 printed ${degree.toFixed(3)} pt wide, wider than a digit of ${digit.toFixed(3)} pt ` +
        `(words ${height} pt high)`,
    );
    fitted.push(`${angles.length} angles: 「°」 ${degree.toFixed(2)} pt, a digit ${digit.toFixed(2)} pt`);
  }
  assert.ok(fitted.length > 0, `${where}: no angles of digits and 「°」 alone printed at one size`);
  const withTimes = words.filter(
    (word) => word.text.includes('×') && [...word.text].every((character) => advance.has(character)),
  );
  assert.ok(withTimes.length > 0, `${where}: no word with 「×」 printed`);
  return (
    `${fitted.join('; ')}; ${compared} of ${words.length} words as wide as in the page, ` +
    `${withTimes.length} of them with 「×」`
  );
}

export default async function degreeSign(ctx) {
  const { assert, note, engine, artifacts } = ctx;
  const page = await openSite(ctx);
  const base = (await page.evaluate(() => location.href)).replace(/#.*$/, '');

  // The drill window keeps the desktop's full-width degree sign.
  const boxed = await page.evaluate(boxDegree, '内角の和が 2160°である多角形は何角形ですか。');
  assert.ok(
    Math.abs(boxed - 1) < 0.03,
    `the question box draws 「°」 ${boxed.toFixed(3)} em wide, not the desktop's full width`,
  );
  note(`the drill window's question box: 「°」 ${boxed.toFixed(3)} em, as "ＭＳ ゴシック" draws it`);

  // The figures' labels, in the page's face, each within the room the core
  // placed it in.
  await page.goto(base + FiguresFragment);
  await worksheetReady(page);
  await page.waitFor(() => document.querySelectorAll('#Preview .figure svg').length === 24);
  await page.evaluate(() => document.fonts.ready.then(() => true));
  const labels = await page.evaluate(figureLabels);
  assert.ok(labels.some((label) => label.text.endsWith(Degree)), 'no figure label with 「°」 drawn');
  for (const label of labels) {
    assert.ok(/^"?Drill Gothic/.test(label.font), `the label 「${label.text}」 drawn in ${label.font}`);
    const room = [...label.text].length * LabelCharWidth * label.size;
    assert.ok(label.width <= room, `the label 「${label.text}」 drawn ${label.width.toFixed(2)} wide, past its room of ${room.toFixed(2)}`);
  }
  const widest = Math.max(...labels.map((label) => label.width / [...label.text].length / label.size));
  note(
    `${labels.length} figure labels in the page's face: at most ${widest.toFixed(3)} em a character ` +
      `(the core's room: ${LabelCharWidth} em)`,
  );

  // The sheet of words with its key and working, as the preview shows it.
  await page.goto(base + WordsFragment);
  await worksheetReady(page);
  await page.waitFor(
    () => document.querySelector('#Preview .key-working-line') && !document.querySelector('#Preview [aria-busy]'),
  );
  const onScreen = checkAdvances(assert, await page.evaluate(advances, '#Preview .sheet-page'), 'the preview');
  note(`the preview: ${onScreen.summary}`);

  // The same pages under the print style sheet.
  await page.evaluate(printRulesOnScreen, true);
  const printed = checkAdvances(assert, await page.evaluate(advances, '#Preview .sheet-page'), 'the print style sheet');
  await page.evaluate(printRulesOnScreen, false);
  note(`under the print style sheet: ${printed.summary}`);

  // Printed: the words of its PDF.
  const path = join(artifacts, `degree-sign-${engine}.pdf`);
  try {
    await page.pdf(path);
  } catch (error) {
    if (engine === 'webkit' && /unknown command/i.test(`${error.name} ${error.message}`)) {
      note(`not printed: WebKitGTK's WebDriver has no Print Page command (${error.message})`);
      return;
    }
    throw error;
  }
  note(`printed: ${checkPrinted(assert, pdfWords(path), printed.advance, 'the PDF')}`);
  renderPages(path, path.replace(/\.pdf$/, ''), { dpi: 100 });
}
