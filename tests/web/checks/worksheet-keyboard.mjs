// The worksheet by keyboard alone: from the drill's copy button Tab reaches
// the link and Enter opens the view with the focus on its heading; Tab then
// goes through every field in reading order, typing sets them, an arrow key
// picks the order, Enter and Space press the buttons (a new sheet number,
// print, both copies, which reach the clipboard; the pupils' link comes
// after them) and Space ticks the
// working, which the answers' copy then holds; the preview can take the
// focus to scroll; and the link back, by Enter, returns to the drill with the
// focus on the link that left it.
import { beeps, countBeeps } from '../lib/beeps.mjs';
import { focused, focusReached } from '../lib/shown.mjs';
import { openSite } from '../lib/site.mjs';
import { CountIds, readFields, sheetCore, worksheetShown } from '../lib/worksheet.mjs';
import { offer, pasteWhen } from '../lib/xclip.mjs';

export default async function keyboard(ctx) {
  const { assert, note } = ctx;
  const core = await sheetCore();
  const page = await openSite(ctx);
  const tab = async (expected, what) => {
    await page.press('Tab');
    assert.equal(await page.evaluate(focused), expected, `Tab to ${what ?? expected}`);
  };

  assert.equal(await page.evaluate(focused), 'Command1', 'the drill starts on the mode button');
  for (const id of ['Command2', 'Command3', 'PrintLink']) await tab(id);
  await page.press('Enter');
  await page.waitFor(worksheetShown);
  assert.equal(await focusReached(page, 'WorksheetHeading'), 'WorksheetHeading', 'Enter on the link opens the view, its heading focused');

  await tab('DrillLink');
  await tab('SheetTitle');
  await page.type('key test');
  const counts = CountIds.map((_, theme) => ['1', '0', '2', '0', '0', '0', '1'][theme] ?? '0');
  for (const [theme, id] of CountIds.entries()) {
    await tab(id);
    await page.type(counts[theme]);
  }
  await tab('OrderTheme');
  await page.press('ArrowRight');
  assert.equal(await page.evaluate(focused), 'OrderMixed', 'an arrow key moves to まぜる');
  await tab('VersionCount');
  await page.type('2');
  await tab('Names');
  await tab('SheetNumber');
  await page.type('55');
  assert.deepEqual(
    await page.evaluate(readFields),
    { title: 'key test', counts, order: 'mixed', versionCount: '2', names: '', sheetNumber: '55', working: false },
    'typing set every field, each in place of what it held',
  );
  note('Tab reaches every field in order; typing sets each; ArrowRight picks まぜる');

  await tab('NewNumber');
  await page.press('Enter');
  const number = await page.waitFor(() => document.getElementById('SheetNumber').value !== '55' && document.getElementById('SheetNumber').value);
  await tab('WithWorking');
  await page.press('Space');
  assert.equal(await page.evaluate(() => document.getElementById('WithWorking').checked), true, 'Space ticks the working');
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => (window.printed += 1);
  });
  await tab('PrintButton');
  await page.press('Space');
  assert.equal(await page.waitFor(() => window.printed), 1, 'Space on the print button prints');

  const made = core.makeWorksheet(await page.evaluate(readFields));
  assert.ok(made.ok, 'the fields make a worksheet');
  await page.evaluate(countBeeps);
  for (const [id, key, text] of [
    ['CopyQuestions', 'Enter', made.questionsText],
    ['CopyAnswers', 'Space', made.answersWithWorkingText],
  ]) {
    const stop = await offer('UTF8_STRING', `another program's text before ${id}`);
    try {
      await tab(id);
      await page.press(key);
      const pasted = await pasteWhen((content) => content?.toString() === text);
      assert.equal(pasted?.toString(), text, `${key} on ${id} copies the core's text`);
    } finally {
      stop();
    }
  }
  assert.equal(await page.evaluate(beeps), 0, 'no copy by key beeped');
  note(`Enter drew sheet number ${number}; Space ticked the working and printed; Enter and Space copied questions and answers with it`);

  await tab('CopyCheckLink');
  await tab('TallyResultsLink');
  await tab('Preview', 'the preview, to scroll it');
  // Past the page's last control the focus may visit the browser's own
  // toolbar before it comes round to the page again.
  let at = 'Preview';
  for (let presses = 0; presses < 4 && at !== 'DrillLink'; ++presses) {
    await page.press('Tab');
    at = await page.evaluate(focused);
  }
  assert.equal(at, 'DrillLink', 'Tab comes round to the link back');
  await page.press('Enter');
  await page.waitFor(() => !document.getElementById('Form1').hidden);
  assert.equal(await focusReached(page, 'PrintLink'), 'PrintLink', 'the link back shows the drill, focus on the link to the worksheet');
  note('the preview takes the focus; Enter on the link back returns to the drill');
}
