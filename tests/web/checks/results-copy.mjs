// 「表をコピー」 on the teacher's page of a class's results: the X clipboard's
// text holds a header row (名前, 版, 得点, 問題数, then a column a question),
// then a tab-separated row a pupil, in the table's order, each with the
// pupil's name, version, right answers, questions and marks, as the check
// counted them itself from the answers each pupil was given; its text/html
// holds a <table> of the same cells, the names escaped, never markup. In
// Chromium, LibreOffice Calc pastes it at A1 as a teacher would (its HTML
// import's options left as they come), and its cells are the table's: every
// name as typed and kept text, never a formula; the versions text, not dates
// or numbers; the heads text, never −3; the scores the table's numbers; the
// marks ○ × –. Calc's sheet is saved as PDF and rendered, with a screenshot
// of its window, for a person to look at.
import { join } from 'node:path';
import { pasteIntoCalc } from '../lib/calc.mjs';
import { gathered } from '../lib/gathered.mjs';
import { renderPages } from '../lib/pdf.mjs';
import { classInChat, ClassSheet, MarkupName, openTallied } from '../lib/results.mjs';
import { serve } from '../lib/serve.mjs';
import { sheetCore } from '../lib/worksheet.mjs';
import { offer, paste, pasteWhen, targets } from '../lib/xclip.mjs';

// An HTML table's cells, row by row, their text unescaped.
function tableCells(html) {
  const table = /<table[\s\S]*<\/table>/.exec(html)?.[0] ?? '';
  const unescape = (text) =>
    text
      .replace(/<[^>]*>/g, '')
      .replace(/&#(\d+);/g, (_, code) => String.fromCodePoint(Number(code)))
      .replace(/&(lt|gt|quot|amp);/g, (_, name) => ({ lt: '<', gt: '>', quot: '"', amp: '&' })[name]);
  return [...table.matchAll(/<tr[^>]*>([\s\S]*?)<\/tr>/g)].map(([, row]) =>
    [...row.matchAll(/<t[hd][^>]*>([\s\S]*?)<\/t[hd]>/g)].map(([, cell]) => unescape(cell)),
  );
}

// A spreadsheet would take a name that begins as a formula does for one: the
// text copy leads it with an apostrophe, which keeps it text.
const nameCell = (name) => (/^[=+\-@]/.test(name) ? `'${name}` : name);

export default async function resultsCopy(ctx) {
  const { assert, engine, artifacts, note } = ctx;
  const core = await sheetCore();
  const words = core.worksheetTexts().results;
  const { chats, expected } = classInChat(core);
  // The copy's head row is the core's: its question columns are written so
  // that no spreadsheet reads them as numbers.
  const heads = core.tallyResults(ClassSheet, chats.join('\n\n'), '1').tsv.split('\n')[0].split('\t');
  const questions = expected.pupilsTable.heads.length - 3;
  assert.deepEqual(heads.slice(0, 3), [words.nameHead, words.versionHead, words.scoreHead], 'the copy’s first heads are the table’s');
  assert.equal(heads.length, 4 + questions, 'then the questions asked, and a head a question');
  assert.ok(heads.every((head) => !/^[-+=@(\d]/.test(head)), `no head a spreadsheet reads as a number: ${heads}`);
  const rows = expected.rows.map(({ name, version, right, asked, marks }) => [name, version, String(right), String(asked), ...marks]);
  // The name of markup is compared on its own, after the others.
  const markupAt = rows.findIndex(([name]) => name === MarkupName);
  const others = (table) => table.filter((_, at) => at !== markupAt);
  const later = gathered();

  const server = await serve(ctx.site.dir);
  try {
    const page = await openTallied(ctx, server.url, chats, expected.rows.length);

    const stop = await offer('UTF8_STRING', "another program's text");
    try {
      await page.click('#CopyResultsTable');
      const lines = (await pasteWhen((content) => content?.toString('utf8').startsWith(heads.join('\t'))))?.toString('utf8');
      assert.ok(lines, 'the table reaches the clipboard');
      const text = lines.trimEnd().split('\n').map((line) => line.split('\t'));
      const textRows = rows.map(([name, ...rest]) => [nameCell(name), ...rest]);
      assert.deepEqual(text[0], heads, 'the text: a header row');
      later.check(() => assert.deepEqual(others(text.slice(1)), others(textRows), 'the text: a row a pupil'));
      later.check(() => assert.deepEqual(text[markupAt + 1], textRows[markupAt], 'the text: the row of the name of markup'));
      assert.equal(await page.waitFor(() => document.getElementById('ResultsStatus').textContent), words.tableCopied, 'the status says so');

      const offered = await targets();
      assert.ok(offered.includes('text/html'), `the copy offers HTML beside the text: ${offered}`);
      const html = (await paste('text/html')).toString('utf8');
      // In HTML the name goes as typed, in a cell of the text format.
      later.check(() => assert.deepEqual(tableCells(html), [heads, ...rows], 'the HTML table holds the same cells, each name as typed'));
      later.check(() => assert.ok(!html.includes('<img') && html.includes('&lt;img'), 'the name of markup is escaped in the HTML'));
      note(`the table copied: ${text.length - 1} pupils' rows as text and as HTML; targets ${offered.join(' ')}`);

      if (engine === 'chromium') {
        const pdf = join(artifacts, 'results-copy-calc.pdf');
        const calc = await pasteIntoCalc({ pdf, screenshot: join(artifacts, 'results-copy-calc.png') });
        renderPages(pdf, join(artifacts, 'results-copy-calc'));
        const texts = calc.cells.map((row) => row.map((cell) => cell.text));
        assert.deepEqual(texts[0], heads, 'Calc’s first row: the heads');
        assert.ok(calc.cells[0].every((cell) => cell.type === 'TEXT'), 'the heads kept text');
        later.check(() => assert.deepEqual(others(texts.slice(1)), others(rows), 'Calc’s cells: each pupil’s row as the table shows it, each name as typed'));
        calc.cells.slice(1).forEach((row, at) => {
          const [name, version, right, asked, ...marks] = row;
          const who = rows[at][0];
          assert.equal(name.type, 'TEXT', `${who}: the name kept text`);
          assert.equal(version.type, 'TEXT', `${who}: the version kept text`);
          assert.deepEqual([right.type, asked.type], ['VALUE', 'VALUE'], `${who}: the score two numbers`);
          assert.ok(marks.every((mark) => mark.type === 'TEXT'), `${who}: each mark kept text`);
        });
        later.check(() => assert.equal(texts[markupAt + 1][0], MarkupName, 'Calc’s cell of the name of markup, as typed'));
        note(`LibreOffice Calc pasted ${calc.cells.length} rows of ${calc.cells[0].length} cells, as the table`);
      }
    } finally {
      stop();
    }
    if (engine !== 'webkit') assert.deepEqual(await page.consoleErrors(), [], 'the copy logged no error');
    later.tell();
  } finally {
    await server.close();
  }
}
