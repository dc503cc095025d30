// The worksheet's two copy buttons and the X clipboard, read back by another
// program: the questions, then the answers, of every version, byte for byte
// the texts the core makes, as plain text only (another program's formatted
// copy gone), each said in the status, without a beep. A clipboard that
// refuses (both ways of copying taken away in the page) beeps once, says so,
// never says it copied, and leaves the other program's text; given back, the
// next copy works.
import { beeps, countBeeps } from '../lib/beeps.mjs';
import { openSite } from '../lib/site.mjs';
import { CountIds, fill, previewMatchesCore, readFields, sheetCore, worksheetReady } from '../lib/worksheet.mjs';
import { offer, paste, pasteAfterAWhile, pasteWhen, RichFormat, targets } from '../lib/xclip.mjs';
import { giveClipboardBack, refuseClipboard } from '../lib/clipboard-refusal.mjs';

const OtherText = "another program's text";

// The line ends each engine gives the MIME text target (UTF8_STRING keeps the
// text's own): WebKitGTK writes them as CR LF there.
const MimeLineEnd = { chromium: '\n', firefox: '\n', webkit: '\r\n' };

const status = () => document.getElementById('SheetStatus').textContent;

export default async function copy(ctx) {
  const { assert, note } = ctx;
  const core = await sheetCore();
  const texts = core.worksheetTexts();
  const page = await openSite(ctx);
  await page.click('#PrintLink');
  await worksheetReady(page);
  await page.evaluate(fill, {
    SheetTitle: '内角・外角 <小テスト>',
    // Questions in words alone: the figures' copy has a check of its own.
    ...Object.fromEntries(CountIds.map((id, theme) => [id, theme < texts.themeNames.length ? String((theme % 3) + 1) : '0'])),
    Names: '青木\n<i>井上</i>',
    SheetNumber: '1234',
  });
  const made = await previewMatchesCore(page, assert, 'two named versions');
  assert.deepEqual(made, core.makeWorksheet(await page.evaluate(readFields)), 'the core makes the same worksheet again');
  // The word processor gets the sheets the preview shows: each version under
  // its heading, its numbered questions (or answers), versions apart by a blank line.
  const linesOf = (field) =>
    made.versions
      .map((version) => `${version.heading}\n${version.questions.map((question) => `${question.number} ${question[field]}\n`).join('')}`)
      .join('\n');
  assert.equal(made.questionsText, linesOf('question'), "the questions' text holds the previewed questions");
  assert.equal(made.answersText, linesOf('answer'), "the answers' text holds the previewed answers");
  await page.evaluate(countBeeps);

  const stop = await offer('text/html', "<b>another program's worksheet</b>");
  try {
    for (const [button, text, said] of [
      ['#CopyQuestions', made.questionsText, texts.questionsCopied],
      ['#CopyAnswers', made.answersText, texts.answersCopied],
    ]) {
      const bytes = Buffer.from(text, 'utf8');
      await page.click(button);
      const pasted = await pasteWhen((content) => content?.equals(bytes));
      assert.equal(pasted?.toString('utf8'), text, `${button}: the clipboard holds the core's text`);
      assert.deepEqual(pasted, bytes, `${button}: byte for byte, UTF-8`);
      const offered = await targets();
      assert.deepEqual(offered.filter((target) => RichFormat.test(target)), [], `${button}: plain text only: ${offered}`);
      if (offered.includes('text/plain;charset=utf-8')) {
        const mime = Buffer.from(text.replaceAll('\n', MimeLineEnd[ctx.engine]), 'utf8');
        assert.deepEqual(await paste('text/plain;charset=utf-8'), mime, `${button}: the same as text/plain;charset=utf-8`);
      }
      assert.equal(await page.waitFor(status), said, `${button}: the status says it copied`);
      const lines = text.split('\n');
      note(`${button}: ${lines.length} lines byte for byte, "${lines[0]}" first; targets: ${offered.join(' ')}`);
    }
    assert.equal(await page.evaluate(beeps), 0, 'no copy beeped');
    // WebKit's driver passes on none of the page's console messages.
    if (ctx.engine !== 'webkit') assert.deepEqual(await page.consoleErrors(), [], 'the copies logged no error');
  } finally {
    stop();
  }

  const other = await offer('UTF8_STRING', OtherText);
  try {
    await page.evaluate(refuseClipboard);
    await page.click('#CopyQuestions');
    await page.waitFor(beeps);
    assert.equal(await page.waitFor(status), texts.copyRefused, 'a refusal says so');
    assert.equal((await pasteAfterAWhile())?.toString(), OtherText, "the other program's text stays");
    assert.equal(await page.evaluate(beeps), 1, 'exactly one beep');
    assert.equal(await page.evaluate(status), texts.copyRefused, 'and never says it copied');
    note(`refused: one beep, "${texts.copyRefused}", the other program's text still there`);

    await page.evaluate(giveClipboardBack);
    await page.click('#CopyAnswers');
    const pasted = await pasteWhen((content) => content?.toString() === made.answersText);
    assert.equal(pasted?.toString(), made.answersText, 'with the clipboard back, the next copy works');
    assert.equal(await page.waitFor((said) => document.getElementById('SheetStatus').textContent === said, texts.answersCopied), true, 'and says so');
    assert.equal(await page.evaluate(beeps), 1, 'without a beep');
  } finally {
    other();
  }
}
