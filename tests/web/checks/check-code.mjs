// The ways from the paper to the pupils' marking page, by keyboard alone:
// the drill's link 「答え合わせ」 opens the page asking for the code printed
// on a sheet, in a field named 「答え合わせコード」; a code mistyped by one
// character is refused, saying so; the code typed as a pupil types it opens
// its version, headed by its mark alone (the code holds no title), in the
// site and in the single file opened from the disk. An
// address without a version asks for it in the field 「版」, with the
// letters there are. Answered with Tab and typing alone and marked with
// Enter, 「結果をコピー」 puts the heading, the pupil's name, the version's
// code, the score and each mark with what was typed on the X clipboard. The
// long code of a sheet with figures of a later theme shows whole in the
// field, and mistyped by one character is refused as the short one is. axe
// finds no violation at each step. From the worksheet,
// 「答え合わせのリンクをコピー」 copies the pupils' address of the sheet from
// the site, and from the single file, which no other device can open, says to
// use the printed codes instead.
import { pathToFileURL } from 'node:url';
import { axeNames, axeViolations } from '../lib/axe.mjs';
import { answerForms, checkFragment, checkShows, readCheckSheet } from '../lib/check.mjs';
import { serve } from '../lib/serve.mjs';
import { focusReached } from '../lib/shown.mjs';
import { formReady } from '../lib/site.mjs';
import { sheetCore, worksheetReady } from '../lib/worksheet.mjs';
import { pasteWhen } from '../lib/xclip.mjs';

const AsTyped = {
  title: '第３回',
  counts: ['2', '0', '1', '1', '0', '1', '0', '1', '0', '1'],
  order: 'theme',
  versionCount: '3',
  sheetNumber: '2718',
  names: '',
};

// Changes one character of a code to another of its alphabet.
const mistype = (code) => code.replace(/[2-9A-Z](?=[^-]*$)/, (character) => (character === 'Z' ? 'Y' : 'Z'));

async function typeInto(page, assert, id, text) {
  assert.equal(await focusReached(page, id), id, `the focus is on #${id} to type`);
  await page.type(text);
}

// How much wider the field's text is than the room inside it, in CSS pixels,
// measured by a copy of the text set as the field sets it.
function textOverflow(id) {
  const field = document.getElementById(id);
  const style = getComputedStyle(field);
  const copy = document.createElement('span');
  copy.textContent = field.value;
  for (const property of ['font-family', 'font-size', 'font-weight', 'font-feature-settings', 'letter-spacing'])
    copy.style.setProperty(property, style.getPropertyValue(property));
  copy.style.whiteSpace = 'pre';
  copy.style.position = 'absolute';
  document.body.append(copy);
  const wide = copy.getBoundingClientRect().width;
  copy.remove();
  const room = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  return wide - room;
}

export default async function checkCode(ctx) {
  const { assert, note } = ctx;
  const core = await sheetCore();
  const texts = core.worksheetTexts();
  const check = texts.check;
  // The page writes every theme's count, those the settings leave out as 0.
  const themes = texts.themeNames.length + texts.figureThemeNames.length;
  const Settings = { ...AsTyped, counts: Array.from({ length: themes }, (_, theme) => AsTyped.counts[theme] ?? '0') };
  const made = core.makeWorksheet(Settings);
  const codes = core.checkCodes(Settings);
  assert.equal(codes.length, 3, 'a code for each version');

  const server = await serve(ctx.site.dir);
  try {
    const page = await ctx.openPage();
    await page.goto(server.url);
    await formReady(page);

    // The drill's link opens the page asking for the code.
    await page.click('#CheckLink');
    await checkShows(page, 'code');
    assert.equal(await page.evaluate(() => location.hash), '#check', 'the link is #check alone');
    assert.deepEqual(await axeViolations(page), [], 'asking for the code: axe finds no violation');
    assert.deepEqual(await page.evaluate(axeNames, ['CheckCode']), { CheckCode: check.codeLabel }, 'the code field’s name');

    // One character mistyped: refused, clearly.
    await typeInto(page, assert, 'CheckCode', mistype(codes[2]));
    await page.press('Enter');
    await page.waitFor(() => document.getElementById('CheckCodeProblem').textContent !== '');
    assert.equal(await page.evaluate(() => document.getElementById('CheckCodeProblem').textContent), check.codeRefused, 'a mistyped code is refused');
    assert.equal(await page.evaluate(() => location.hash), '#check', 'and opens no sheet');
    assert.deepEqual(await axeViolations(page), [], 'a code refused: axe finds no violation');

    // The long code of a sheet with figures of a theme after the first three:
    // whole in the field, and refused mistyped. (Its sheet is not opened here.)
    const firstFigureThemes = 3;
    const later = texts.themeNames.length + firstFigureThemes;
    if (themes > later) {
      const [long] = core.checkCodes({ ...Settings, counts: Settings.counts.with(themes - 1, '2') });
      assert.match(long ?? '', /^[2-9A-HJKMNP-Z]{4}(-[2-9A-HJKMNP-Z]{4}){3}-[2-9A-HJKMNP-Z]{3}$/, `a long code: ${long}`);
      await page.evaluate(() => (document.getElementById('CheckCode').value = ''));
      await page.type(mistype(long));
      const overflow = await page.evaluate(textOverflow, 'CheckCode');
      assert.ok(overflow <= 0, `the long code shows whole in the field (${overflow.toFixed(1)} px too wide)`);
      // The short code's refusal taken away, so that the one seen is this code's.
      await page.evaluate(() => (document.getElementById('CheckCodeProblem').textContent = ''));
      await page.press('Enter');
      await page.waitFor(() => document.getElementById('CheckCodeProblem').textContent !== '');
      assert.equal(await page.evaluate(() => document.getElementById('CheckCodeProblem').textContent), check.codeRefused, 'a long code mistyped is refused');
      assert.equal(await page.evaluate(() => location.hash), '#check', 'and opens no sheet');
      note(`the long code ${long} fits its field with ${(-overflow).toFixed(1)} px to spare`);
    }

    // The code as a pupil types it: lower case, a space for a hyphen.
    await page.evaluate(() => (document.getElementById('CheckCode').value = ''));
    await page.type(codes[2].toLowerCase().replace('-', ' '));
    await page.press('Enter');
    await checkShows(page, 'sheet');
    const version = made.versions[2];
    const byCode = await page.evaluate(readCheckSheet);
    assert.equal(byCode.heading, version.mark, 'a sheet opened by its code is headed by its mark alone');
    assert.deepEqual(
      byCode.questions.map(({ number, question, figure }) => [number, question, figure !== '']),
      version.questions.map(({ number, question, figure }) => [number, question, figure !== '']),
      'the code opens its version’s questions',
    );
    assert.equal(
      await page.evaluate(() => location.hash),
      checkFragment({ ...Settings, title: '' }, 'C'),
      'its address is the version’s, title aside',
    );

    // The single file, opened from the disk, takes the code too.
    await page.goto(`${pathToFileURL(ctx.singleFile).href}#check`);
    await formReady(page);
    await checkShows(page, 'code');
    await typeInto(page, assert, 'CheckCode', codes[0]);
    await page.press('Enter');
    await checkShows(page, 'sheet');
    assert.equal((await page.evaluate(readCheckSheet)).heading, made.versions[0].mark, 'the single file opens a version by its code');

    // An address without the version asks for it, naming those there are.
    await page.goto(server.url + checkFragment(Settings));
    await formReady(page);
    await checkShows(page, 'version');
    const hint = await page.evaluate(() => document.getElementById('CheckVersionHint').textContent);
    assert.ok(hint.includes(`${check.versionChoicesLead}A、B、C`), `the versions there are: ${hint}`);
    assert.deepEqual(await axeViolations(page), [], 'asking for the version: axe finds no violation');
    assert.deepEqual(await page.evaluate(axeNames, ['CheckVersion']), { CheckVersion: check.versionLabel }, 'the version field’s name');
    await typeInto(page, assert, 'CheckVersion', 'D');
    await page.press('Enter');
    await page.waitFor(() => document.getElementById('CheckVersionProblem').textContent !== '');
    assert.equal(await page.evaluate(() => document.getElementById('CheckVersionProblem').textContent), check.versionRefused, 'a version not made is refused');
    await page.evaluate(() => (document.getElementById('CheckVersion').value = ''));
    await page.type('２７１８-ｂ');
    await page.press('Enter');
    await checkShows(page, 'sheet');
    const chosen = made.versions[1];
    assert.equal((await page.evaluate(readCheckSheet)).heading, chosen.heading, 'the mark typed as printed opens its version');

    // Answered and marked by keyboard alone: the focus starts in the first
    // field, Tab goes from field to field and on to the buttons.
    for (const [at, question] of chosen.questions.entries()) {
      await typeInto(page, assert, `Answer${at + 1}`, answerForms(question.answer).forms[0]);
      await page.press('Tab');
    }
    assert.equal(await focusReached(page, 'MarkAnswers'), 'MarkAnswers', 'after the last field, Tab reaches 「答え合わせ」');
    await page.press('Enter');
    await page.waitFor(() => document.getElementById('CheckScore').textContent !== '');
    const marked = await page.evaluate(readCheckSheet);
    const all = chosen.questions.length;
    assert.equal(marked.score, `${all}問中${all}問正解`, 'every answer typed by keyboard is right');
    assert.deepEqual(await axeViolations(page), [], 'marked: axe finds no violation');
    const names = await page.evaluate(axeNames, ['Answer1', 'MarkAnswers', 'RetryWrong', 'CopyResult']);
    assert.deepEqual(
      names,
      { Answer1: `(1)${check.answerFieldSuffix}`, MarkAnswers: check.markButton, RetryWrong: check.retryButton, CopyResult: check.copyResultButton },
      'the names a screen reader reads',
    );

    // The result, with the pupil's name, for the class's chat.
    await page.evaluate(() => {
      const name = document.getElementById('PupilName');
      name.value = '山田　花子';
      name.dispatchEvent(new InputEvent('input', { bubbles: true }));
    });
    await page.click('#CopyResult');
    const typed = chosen.questions.map((question) => answerForms(question.answer).forms[0]);
    const lines = core.versionResult(Settings, 1, '山田　花子', typed).trimEnd().split('\n');
    const pasted = await pasteWhen((content) => content?.toString('utf8').includes(lines.at(-1)));
    assert.deepEqual(pasted?.toString('utf8').trimEnd().split('\n'), lines, 'the result as copied: the core’s of what was typed');
    const [heading, name, code, score, ...questions] = lines;
    assert.equal(heading, chosen.heading, 'the result’s heading');
    assert.ok(name.endsWith('山田　花子') && code.endsWith(codes[1]), `the name and the version’s code: ${name} ${code}`);
    assert.equal(score, core.scoreText(all, all), 'the score');
    assert.deepEqual(questions, chosen.questions.map(({ number }, at) => `${number} ${check.rightMark} ${typed[at]}`), 'each mark with what was typed');
    assert.equal(await page.evaluate(() => document.getElementById('CheckStatus').textContent), check.resultCopied, 'and says so');
    note(`version ${chosen.mark} answered by keyboard: ${marked.score}; the result copied`);

    // From the worksheet: the pupils' link from the site, the codes from a file.
    const sheetFragment = `#print?title=${encodeURIComponent(Settings.title)}&counts=${Settings.counts.join(',')}` +
      `&order=${Settings.order}&versions=${Settings.versionCount}&number=${Settings.sheetNumber}`;
    await page.goto(server.url + sheetFragment);
    await worksheetReady(page);
    await page.click('#CopyCheckLink');
    const link = await pasteWhen((content) => content?.toString('utf8').includes('#check'));
    assert.equal(link?.toString('utf8'), server.url + checkFragment(Settings), 'the pupils’ link: the sheet’s, no version');
    await page.goto(pathToFileURL(ctx.singleFile).href + sheetFragment);
    await worksheetReady(page);
    await page.click('#CopyCheckLink');
    await page.waitFor(() => document.getElementById('SheetStatus').textContent !== '');
    assert.equal(await page.evaluate(() => document.getElementById('SheetStatus').textContent), check.linkFromFile, 'from a file: use the printed codes');
  } finally {
    await server.close();
  }
}
