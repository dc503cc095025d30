// The working under each answer in the worksheet view: the choice
// 「解答に解き方をつける」, off unless the address turns it on, by its label; on,
// every key page shows each answer with the core's working under it, no page
// runs past A4 however many versions, and a version the key breaks is headed
// again as continued; the address keeps the choice only while it is on;
// 「解答をコピー」 puts the answers with their working, indented, on the X
// clipboard, and says so.
import { join } from 'node:path';
import { openSite } from '../lib/site.mjs';
import { CountIds, fill, previewMatchesCore, readFields, sheetCore, worksheetReady } from '../lib/worksheet.mjs';
import { pasteWhen } from '../lib/xclip.mjs';

// A question of every theme, figures of each figure theme among them.
const Fragment = `#print?title=%E8%A7%A3%E3%81%8D%E6%96%B9&counts=${CountIds.map(() => 1).join(',')}&order=mixed&versions=2&number=1834`;

// Runs in the page: how each key page and its answers stand: the page's
// height against its width (A4 is 297 to 210), how far its content ends
// above its bottom margin (in mm, as printed), and for each answer whether
// its working's lines stand under its answer, one under another. Each page
// laid out as printing lays it out: a page out of sight keeps, until it comes
// into sight, the size it last had.
function keyLayout() {
  const pages = [...document.querySelectorAll('#Preview .key-page')];
  for (const page of pages) page.style.contentVisibility = 'visible';
  const layout = pages.map((page) => {
    const rect = page.getBoundingClientRect();
    const mm = rect.width / 210;
    const room = (rect.bottom - 15 * mm - page.querySelector('table').getBoundingClientRect().bottom) / mm;
    const answers = [...page.querySelectorAll('.key-answer')].map((answer) => {
      const shown = answer.querySelector('.key-text').getBoundingClientRect();
      const lines = [...answer.querySelectorAll('.key-working-line')].map((line) => line.getBoundingClientRect());
      return lines.every((line, at) => line.top >= (at ? lines[at - 1].bottom : shown.bottom) - 0.5);
    });
    return { ratio: rect.height / rect.width, room, answersOver: answers.filter((under) => !under).length };
  });
  for (const page of pages) page.style.removeProperty('content-visibility');
  return layout;
}

const checked = () => document.getElementById('WithWorking').checked;
const status = () => document.getElementById('SheetStatus').textContent;

export default async function working(ctx) {
  const { assert, note, engine, artifacts } = ctx;
  const core = await sheetCore();
  const texts = core.worksheetTexts();
  const page = await openSite(ctx);
  const base = (await page.evaluate(() => location.href)).replace(/#.*$/, '');

  // An address from before the choice opens with it off.
  await page.goto(base + Fragment);
  await worksheetReady(page);
  const label = await page.evaluate(() => document.querySelector('label[for="WithWorking"]')?.textContent);
  assert.equal(label, texts.workingChoice, 'the choice is labelled as the core names it');
  assert.equal(await page.evaluate(checked), false, 'an address without the choice leaves the working off');
  await previewMatchesCore(page, assert, 'without working');
  assert.equal(await page.evaluate(() => document.querySelectorAll('#Preview .key-working').length), 0, 'no working shown');

  // On: the key shows each answer's working, and the address keeps it.
  await page.click('#WithWorking');
  await page.waitFor(checked);
  const made = await previewMatchesCore(page, assert, 'with working');
  assert.ok(made.versions.every((version) => version.questions.every((question) => question.working.length > 0)), 'every answer has working');
  assert.ok((await page.evaluate(() => location.hash)).endsWith('&working=1'), 'the address keeps the choice');
  const layout = await page.evaluate(keyLayout);
  assert.ok(layout.every(({ answersOver }) => answersOver === 0), `each working under its answer: ${JSON.stringify(layout)}`);
  await page.evaluate(() => document.querySelector('#Preview .key-page').scrollIntoView());
  await page.screenshot(join(artifacts, `worksheet-working-${engine}.png`));
  note(`2 versions of ${made.versions[0].questions.length} questions with working: ${made.versions[0].questions.map((q) => q.working.length).join(',')} lines each in A`);

  // A class of 40: the key with working runs over many pages, none past A4,
  // a version broken over two headed again on the second.
  await page.evaluate(fill, { VersionCount: '40' });
  await previewMatchesCore(page, assert, 'forty versions with working');
  const pages = await page.evaluate(keyLayout);
  const A4 = 297 / 210;
  assert.ok(pages.length > 1, 'the key runs over several pages');
  pages.forEach(({ ratio, room }, index) => {
    assert.ok(Math.abs(ratio - A4) < 0.002, `key page ${index + 1} is A4, not longer: ${ratio}`);
    assert.ok(room >= 0, `key page ${index + 1}: its answers end within its margins (${room.toFixed(1)} mm to spare)`);
  });
  const resumed = await page.evaluate(() => document.querySelectorAll('#Preview .key-resumed').length);
  note(`40 versions: ${pages.length} key pages, ${resumed} of them going on with a version`);

  // The answers' copy holds the working, and the status says so.
  const reloaded = core.makeWorksheet(await page.evaluate(readFields));
  const text = reloaded.answersWithWorkingText;
  assert.ok(text.includes(`\n　　${reloaded.versions[0].questions[0].working[0]}\n`), 'the working indented under its answer');
  await page.click('#CopyAnswers');
  const pasted = await pasteWhen((content) => content?.toString('utf8') === text);
  assert.equal(pasted?.toString('utf8'), text, "the answers' copy is the core's, with working");
  assert.equal(await page.waitFor(status), texts.answersWithWorkingCopied, 'the status says the working went too');

  // Off again: the address is as before the choice, the key bare, the copy too.
  await page.click('#WithWorking');
  await page.waitFor(() => !document.getElementById('WithWorking').checked);
  await previewMatchesCore(page, assert, 'working off again');
  assert.ok(!(await page.evaluate(() => location.hash)).includes('working'), 'the address drops the choice');
  await page.click('#CopyAnswers');
  const bare = await pasteWhen((content) => content?.toString('utf8') === reloaded.answersText);
  assert.equal(bare?.toString('utf8'), reloaded.answersText, "the answers' copy without working");
  note('the address keeps the choice only while on; the copies follow it');
  if (engine !== 'webkit') assert.deepEqual(await page.consoleErrors(), [], 'no error logged');
}
