// The worksheet view. The drill's link opens it with the default settings and
// a sheet number drawn at random; a composition set through the fields gives
// the preview the core's numbered questions, each from the theme its count
// asks for, none twice in a version, in the themes' order or mixed, with the
// key last; the address keeps the settings, so a reload (or the address
// alone, in the single file too) makes the same sheets; pupils' names print
// as typed, markup and all, and never reach the address or any storage; and
// the link back returns to a drill that still works.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { ModeEntries } from '../lib/modes.mjs';
import { formReady, openSite } from '../lib/site.mjs';
import {
  CountIds,
  fill,
  previewMatchesCore,
  readFields,
  reload,
  sheetCore,
  worksheetReady,
  worksheetShown,
} from '../lib/worksheet.mjs';

// The theme of each question of the bank, by its text, from the desktop's own table.
function themesOf(reference) {
  const themes = new Map();
  reference.entries.forEach((entry, index) => {
    const theme = ModeEntries.slice(0, 7).findIndex(([first, last]) => first <= index && index <= last);
    themes.set(entry.questionLine.trim(), { theme, answer: entry.answerLine.trim() });
  });
  return themes;
}

// Each version: the counts' themes, nothing twice, numbered from (1), and in
// the themes' order unless mixed; each key entry the answer of its question.
function checkComposition(worksheet, counts, order, reference, assert, where) {
  const themes = themesOf(reference);
  for (const version of worksheet.versions) {
    const found = version.questions.map((question) => themes.get(question.question));
    assert.ok(found.every(Boolean), `${where}, ${version.mark}: every question is one of the bank's`);
    const perTheme = counts.map((_, theme) => found.filter((each) => each.theme === theme).length);
    assert.deepEqual(perTheme, counts.map(Number), `${where}, ${version.mark}: questions per theme`);
    const texts = version.questions.map((question) => question.question);
    assert.equal(new Set(texts).size, texts.length, `${where}, ${version.mark}: no question twice`);
    assert.deepEqual(
      version.questions.map((question) => question.number),
      texts.map((_, index) => `(${index + 1})`),
      `${where}, ${version.mark}: numbered (1), (2), …`,
    );
    const sequence = found.map((each) => each.theme);
    const sorted = [...sequence].sort((a, b) => a - b);
    if (order === 'theme') assert.deepEqual(sequence, sorted, `${where}, ${version.mark}: in the themes' order`);
    else assert.notDeepEqual(sequence, sorted, `${where}, ${version.mark}: mixed`);
    version.questions.forEach((question, index) =>
      assert.equal(question.answer, found[index].answer, `${where}, ${version.mark} ${question.number}: its answer`),
    );
  }
}

export default async function worksheet(ctx) {
  const { engine, assert, artifacts, note, reference } = ctx;
  const texts = (await sheetCore()).worksheetTexts();
  const page = await openSite(ctx);

  // The link, outside the form, opens the view with the defaults.
  const link = await page.evaluate(() => {
    const anchor = document.getElementById('PrintLink');
    return anchor && { text: anchor.textContent, inForm: Boolean(anchor.closest('#Form1')) };
  });
  assert.deepEqual(link, { text: texts.openLink, inForm: false }, 'the drill links to the worksheet, outside the form');
  await page.click('#PrintLink');
  await worksheetReady(page);
  const defaults = await page.evaluate(readFields);
  const { sheetNumber, ...rest } = defaults;
  assert.deepEqual(
    rest,
    {
      title: texts.defaultTitle,
      counts: [...texts.themeNames.map(() => '2'), ...texts.figureThemeNames.map(() => '0')],
      order: 'theme',
      versionCount: '1',
      names: '',
      working: false,
    },
    'the default settings',
  );
  assert.ok(/^[1-9]\d{0,3}$/.test(sheetNumber), `a sheet number drawn from 1 to 9999: ${sheetNumber}`);
  const first = await previewMatchesCore(page, assert, 'defaults');
  checkComposition(first, defaults.counts, 'theme', reference, assert, 'defaults');
  await page.screenshot(join(artifacts, `worksheet-${engine}.png`));
  note(`the link opens the view: sheet ${sheetNumber}, 14 questions, the preview the core's`);

  // Another sheet number draws other sheets.
  await page.click('#NewNumber');
  const drawn = await page.waitFor(
    (was) => document.getElementById('SheetNumber').value !== was && document.getElementById('SheetNumber').value,
    sheetNumber,
  );
  await previewMatchesCore(page, assert, `sheet number ${drawn}`);

  // A composition through the fields, by theme and then mixed.
  const counts = CountIds.map((_, theme) => ['3', '0', '5', '1', '0', '2', '4'][theme] ?? '0');
  await page.evaluate(fill, {
    SheetTitle: '角の練習',
    ...Object.fromEntries(CountIds.map((id, theme) => [id, counts[theme]])),
    VersionCount: '3',
    SheetNumber: '4821',
  });
  const byTheme = await previewMatchesCore(page, assert, 'three versions by theme');
  checkComposition(byTheme, counts, 'theme', reference, assert, 'by theme');
  assert.deepEqual(
    byTheme.versions.map((version) => version.mark),
    ['4821-A', '4821-B', '4821-C'],
    'the versions are marked A, B, C',
  );
  await page.click('#OrderMixed');
  await page.waitFor(() => document.getElementById('OrderMixed').checked);
  const mixed = await previewMatchesCore(page, assert, 'three versions mixed');
  checkComposition(mixed, counts, 'mixed', reference, assert, 'mixed');
  note('3 versions of 15 questions, by theme and mixed: the themes asked for, none twice, key last');

  // The address holds the settings: a reload makes the same sheets.
  const settings = await page.evaluate(readFields);
  const address = await page.evaluate(() => location.href);
  assert.match(address, /#print\?/, 'the address holds the settings');
  await reload(page);
  await worksheetReady(page);
  assert.deepEqual(await page.evaluate(readFields), settings, 'after a reload the fields are as they were');
  const reloaded = await previewMatchesCore(page, assert, 'after a reload');
  assert.deepEqual(reloaded.versions, mixed.versions, 'after a reload the same sheets');
  note(`a reload of ${address.slice(address.indexOf('#'))} makes the same sheets`);

  // Names: markup shows as typed, one version each, never in the address or storage.
  const names = ['<b>山田</b> 花子', '佐藤 &amp; 太郎', '<img src=x onerror=alert(1)>'];
  await page.evaluate(fill, { Names: `${names[0]}\n\n${names[1]}\n${names[2]}\n` });
  const named = await previewMatchesCore(page, assert, 'with names');
  assert.deepEqual(named.versions.map((version) => version.name), names, 'one version a name, blank lines ignored');
  const seen = await page.evaluate(() => ({
    headings: [...document.querySelectorAll('#Preview .version-page .sheet-heading')].map((h) => h.textContent),
    markup: document.querySelectorAll('#Preview b, #Preview img').length,
    nameLines: document.querySelectorAll('#Preview .name-line').length,
    address: decodeURIComponent(location.href),
    stored: localStorage.length + sessionStorage.length,
  }));
  names.forEach((name, index) => assert.ok(seen.headings[index].includes(name), `"${name}" shows as typed`));
  assert.equal(seen.markup, 0, 'no markup typed into a name becomes an element');
  assert.equal(seen.nameLines, 0, 'named sheets have no line for the name');
  for (const part of ['山田', '佐藤', 'onerror']) assert.ok(!seen.address.includes(part), `no name in the address: ${seen.address}`);
  assert.equal(seen.stored, 0, 'nothing stored');
  note('names print as typed, markup as text; none in the address, none stored');

  // Back to the drill, which works; the link again finds the settings kept.
  await page.click('#DrillLink');
  await page.waitFor(() => !document.getElementById('Form1').hidden && document.getElementById('Worksheet').hidden);
  await page.click('#Command2');
  assert.ok(await page.waitFor(() => document.getElementById('Label1').textContent), 'the drill poses a question');
  await page.click('#PrintLink');
  await page.waitFor(worksheetShown);
  const kept = await page.evaluate(readFields);
  assert.deepEqual(kept, { ...settings, names: kept.names }, 'the settings kept across the drill');
  assert.ok(kept.names.includes(names[0]), 'and the names');
  note('the link back shows the drill, which poses; the link again keeps the settings and names');
  // WebKit's driver passes on none of the page's console messages.
  if (engine !== 'webkit') assert.deepEqual(await page.consoleErrors(), [], 'no error logged');

  // The address alone opens the view, in the single file too.
  const fragment = '#print?title=%E5%B0%8F%E3%83%86%E3%82%B9%E3%83%88&counts=1,1,0,0,0,0,2&order=theme&versions=2&number=77';
  const expected = {
    title: '小テスト',
    counts: CountIds.map((_, theme) => ['1', '1', '0', '0', '0', '0', '2'][theme] ?? '0'),
    order: 'theme',
    versionCount: '2',
    names: '',
    sheetNumber: '77',
    working: false,
  };
  for (const [where, url] of [
    ['site', address.slice(0, address.indexOf('#')) + fragment],
    ['single file', pathToFileURL(ctx.singleFile).href + fragment],
  ]) {
    const opened = await ctx.openPage();
    await opened.goto(url);
    await worksheetReady(opened);
    assert.deepEqual(await opened.evaluate(readFields), expected, `${where}: the fields from the address`);
    const made = await previewMatchesCore(opened, assert, `${where} from the address`);
    checkComposition(made, expected.counts, 'theme', reference, assert, `${where} from the address`);
    await opened.click('#DrillLink');
    await formReady(opened);
    if (engine !== 'webkit') assert.deepEqual(await opened.consoleErrors(), [], `${where}: no error logged`);
    await opened.close();
  }
  note('#print with settings opens the view with them, in the site and the single file');
}
