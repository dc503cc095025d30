// The teacher's page of a class's results on paper. With a class of 31
// tallied, the page is printed to PDF as the browser's print would print it
// (its print style sheet, A4) and the PDF read back with poppler-utils: every
// page A4, all turned the same way; the class's scores, every table's caption
// and every pupil's row printed, each caption on the page of its table's
// first row, each name as typed (one of markup printed as its text); the
// themes' chart printed beside its table, its labels as text and drawn as
// vectors: the PDF holds no raster image; nothing of the controls (the paste
// field, its hint, the buttons, the link back); every font embedded. The
// pages are rendered to PNG for a person to look at. WebKit prints only if
// its driver has WebDriver's Print Page.
import { join } from 'node:path';
import { gathered } from '../lib/gathered.mjs';
import { readPdf, renderPages } from '../lib/pdf.mjs';
import { classInChat, MarkupName, openTallied } from '../lib/results.mjs';
import { serve } from '../lib/serve.mjs';
import { sheetCore } from '../lib/worksheet.mjs';

const A4 = { width: 595.28, height: 841.89 };
const SizeTolerance = 1;

// Layout spreads a line with spaces and breaks long ones: text is compared
// with all its white space taken out.
const squeeze = (text) => text.replace(/\s+/g, '');
const occurrences = (text, part) => text.split(part).length - 1;

export default async function resultsPrint(ctx) {
  const { assert, engine, artifacts, note } = ctx;
  const core = await sheetCore();
  const texts = core.worksheetTexts();
  const words = texts.results;
  const { chats, expected } = classInChat(core);

  const server = await serve(ctx.site.dir);
  try {
    const page = await openTallied(ctx, server.url, chats, expected.rows.length);
    const path = join(artifacts, `results-print-${engine}.pdf`);
    try {
      await page.pdf(path);
    } catch (error) {
      if (engine === 'webkit' && /unknown command/i.test(`${error.name} ${error.message}`)) {
        ctx.skip(`WebKitGTK's WebDriver has no Print Page command: ${error.message}`);
      }
      throw error;
    }
    const pdf = readPdf(path);
    renderPages(path, path.replace(/\.pdf$/, ''));
    const later = gathered();
    const printed = squeeze(pdf.pages.map((each) => each.text).join('\n'));

    // A4 either way up: a row of forty marks wants the page on its side.
    pdf.pages.forEach((size, index) =>
      later.check(() => {
        const [short, long] = [size.width, size.height].sort((one, other) => one - other);
        assert.ok(
          Math.abs(short - A4.width) <= SizeTolerance && Math.abs(long - A4.height) <= SizeTolerance,
          `page ${index + 1} is ${size.width} × ${size.height} pt, not A4`,
        );
        assert.equal(size.width > size.height, pdf.pages[0].width > pdf.pages[0].height, `page ${index + 1} turned unlike the first`);
      }),
    );
    for (const caption of [words.pupilsCaption, words.themesCaption, words.slipsCaption, words.othersCaption, words.unreadHeading]) {
      later.check(() => assert.ok(printed.includes(squeeze(caption)), `「${caption}」 is printed`));
    }
    // A caption printed at a page's foot with its table's rows on the next
    // page leaves the teacher an empty table: each stands with its first row.
    const firstRows = [
      [words.pupilsCaption, expected.pupilsTable.rows[0].join('')],
      [words.themesCaption, expected.themesTable.rows[0].join('')],
      [words.slipsCaption, expected.slips[0].hint],
      [words.othersCaption, expected.others[0].join('')],
      [words.unreadHeading, expected.unreadFirstLines[0]],
    ];
    for (const [caption, row] of firstRows) {
      const pageOf = (part) => pdf.pages.findIndex((each) => squeeze(each.text).includes(squeeze(part)));
      later.check(() => assert.equal(pageOf(row) + 1, pageOf(caption) + 1, `「${caption}」 printed on the page of its first row`));
    }
    later.check(() => {
      for (const [term, value] of expected.summary) assert.ok(printed.includes(squeeze(term + value)), `the class's ${term}: ${value}`);
    });
    // Each pupil's row, its cells in order on paper; the name of markup on its own, last.
    const rows = expected.pupilsTable.rows.filter(([name]) => name !== MarkupName);
    later.check(() => {
      const missing = rows.map((row) => row.join('')).filter((row) => !printed.includes(squeeze(row)));
      assert.deepEqual(missing, [], 'every pupil’s row printed, the name as typed');
    });
    // The chart's labels are text of their own: each theme's name and share
    // printed twice, in the table and in the chart.
    later.check(() => {
      const once = expected.shares.filter(({ name, share }) => occurrences(printed, squeeze(name)) < 2 || occurrences(printed, share) < 2);
      assert.deepEqual(once.map(({ name }) => name), [], 'the chart printed beside the table, each theme’s name and share in both');
    });
    later.check(() => assert.deepEqual(pdf.images, [], 'nothing on paper is a raster image: the chart is drawn as vectors'));
    const controls = [texts.backLink, words.pasteLabel, words.pasteHint, words.tallyButton, words.clearButton, words.copyTableButton, words.reviewButton];
    later.check(() => assert.deepEqual(controls.filter((control) => printed.includes(squeeze(control))), [], 'none of the controls is printed'));
    later.check(() => {
      assert.ok(pdf.fonts.length > 0, 'pdffonts finds a font');
      assert.deepEqual(pdf.fonts.filter((font) => font.emb !== 'yes').map((font) => font.line), [], 'every font embedded');
    });
    // Firefox's PDF gives the ASCII quote mark, drawn from a fallback font,
    // no text (U+FFFD in its place): on paper it is the quote mark.
    const quote = engine === 'firefox' ? '["\uFFFD]' : '"';
    const markup = new RegExp(squeeze(MarkupName).replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replace(/"/g, quote));
    later.check(() => assert.match(printed, markup, 'the name of markup printed as typed'));
    note(`${pdf.pages.length} A4 pages of ${expected.rows.length} pupils, the tables and the chart; rendered beside ${path}`);
    later.tell();
  } finally {
    await server.close();
  }
}
