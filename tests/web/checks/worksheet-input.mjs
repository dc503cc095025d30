// Bad input in the worksheet's fields. For each (a count above its theme's
// size, below 0 or not a number; no question at all; a version count or
// sheet number out of range; a title too long; more names than versions
// allowed) the field is marked invalid and says what is allowed, in the
// core's words; the preview holds no page; printing and copying do nothing
// but say what to mend and go to the field; every other field keeps what it
// held. Mended, the sheets come back and print. Full-width digits are numbers,
// and the address holds them in ASCII digits; an address with full-width
// digits and the bank's seven counts still opens its sheet, and so does one
// with the ten counts of the figure themes there were before the later ones.
import { openSite } from '../lib/site.mjs';
import { CountIds, fill, previewMatchesCore, readFields, sheetCore, worksheetReady } from '../lib/worksheet.mjs';
import { pollFor } from '../lib/wait.mjs';

// Records, in the page, every print and every attempt to write the clipboard.
function recordOutputs() {
  window.outputs = [];
  window.print = () => window.outputs.push('print');
  const write = navigator.clipboard?.writeText?.bind(navigator.clipboard);
  if (navigator.clipboard) {
    Object.defineProperty(navigator.clipboard, 'writeText', {
      configurable: true,
      value: (text) => {
        window.outputs.push('clipboard');
        return write(text);
      },
    });
  }
  const command = document.execCommand.bind(document);
  document.execCommand = (...args) => {
    window.outputs.push(args[0]);
    return command(...args);
  };
}

// Runs in the page: each field's invalid mark and the texts that describe it.
function problemsShown(ids) {
  return Object.fromEntries(
    ids.map((id) => {
      const field = document.getElementById(id);
      const described = (field.getAttribute('aria-describedby') ?? '')
        .split(/\s+/)
        .filter(Boolean)
        .map((each) => document.getElementById(each)?.textContent ?? '')
        .filter(Boolean);
      return [id, { invalid: field.getAttribute('aria-invalid') === 'true', described }];
    }),
  );
}

const FieldIds = ['SheetTitle', ...CountIds, 'VersionCount', 'Names', 'SheetNumber'];
const ProblemKeys = { SheetTitle: 'title', VersionCount: 'versionCount', Names: 'names', SheetNumber: 'sheetNumber' };

// The core's messages that describe a field: its own, and for a count the
// one all counts share.
function messagesFor(problems, id) {
  const messages = id.startsWith('Count')
    ? [problems.counts?.[CountIds.indexOf(id)], problems.composition]
    : [problems[ProblemKeys[id]]];
  return messages.filter(Boolean);
}
const Good = {
  SheetTitle: '確認テスト',
  ...Object.fromEntries(CountIds.map((id) => [id, '1'])),
  VersionCount: '2',
  Names: '',
  SheetNumber: '321',
};

export default async function input(ctx) {
  const { assert, note } = ctx;
  const core = await sheetCore();
  const { themeSizes, limits } = core.worksheetTexts();
  const texts = core.worksheetTexts();
  const fortyOne = Array.from({ length: limits.maxNames + 1 }, (_, index) => `生徒${index + 1}`).join('\n');
  // Each bad input: the fields it sets, and the fields that must say what is allowed.
  const cases = [
    ['a count above its theme', { Count1: String(themeSizes[0] + 1) }, ['Count1']],
    ['a count below 0', { Count4: '-1' }, ['Count4']],
    ['a count not a number', { Count7: 'たくさん' }, ['Count7']],
    ['figures above their limit', { Count9: String(limits.maxFigures + 1) }, ['Count9']],
    ['figures of the last theme above their limit', { [CountIds.at(-1)]: String(limits.maxFigures + 1) }, [CountIds.at(-1)]],
    ['an empty count', { Count2: '' }, ['Count2']],
    ['no question at all', Object.fromEntries(CountIds.map((id) => [id, '0'])), CountIds],
    ['no version', { VersionCount: String(limits.minVersions - 1) }, ['VersionCount']],
    ['too many versions', { VersionCount: String(limits.maxVersions + 1) }, ['VersionCount']],
    ['sheet number 0', { SheetNumber: String(limits.minSheetNumber - 1) }, ['SheetNumber']],
    ['sheet number too large', { SheetNumber: String(limits.maxSheetNumber + 1) }, ['SheetNumber']],
    ['a title too long', { SheetTitle: 'あ'.repeat(limits.maxTitleLength + 1) }, ['SheetTitle']],
    [`${limits.maxNames + 1} names`, { Names: fortyOne }, ['Names']],
  ];

  const page = await openSite(ctx);
  await page.click('#PrintLink');
  await worksheetReady(page);
  await page.evaluate(recordOutputs);

  for (const [what, bad, flagged] of cases) {
    await page.evaluate(fill, Good);
    await previewMatchesCore(page, assert, `before ${what}`);
    await page.evaluate(fill, bad);
    const typed = { ...Good, ...bad };
    const answer = core.makeWorksheet(await page.evaluate(readFields));
    assert.equal(answer.ok, false, `${what}: the core refuses it`);

    const shown = await page.evaluate(problemsShown, FieldIds);
    for (const id of FieldIds) {
      const message = shown[id].described.join(' ');
      if (!flagged.includes(id)) {
        assert.deepEqual(shown[id], { invalid: false, described: [] }, `${what}: ${id} is fine`);
        continue;
      }
      assert.ok(shown[id].invalid, `${what}: ${id} is marked invalid`);
      assert.deepEqual(shown[id].described, messagesFor(answer.problems, id), `${what}: ${id} says what is allowed`);
      assert.ok(message.length > 0, `${what}: ${id} has a message`);
    }
    assert.equal(await page.evaluate(() => document.querySelectorAll('#Preview .sheet-page').length), 0, `${what}: no page`);

    for (const button of ['#PrintButton', '#CopyQuestions', '#CopyAnswers']) {
      await page.evaluate(() => (document.getElementById('SheetStatus').textContent = ''));
      await page.click(button);
      const [status, focused] = await page.waitFor(() => {
        const status = document.getElementById('SheetStatus').textContent;
        return status && [status, document.activeElement.id];
      });
      assert.equal(status, texts.fixFirst, `${what}: ${button} says what to do`);
      assert.equal(focused, flagged[0], `${what}: ${button} goes to the field to mend`);
    }
    await new Promise((wake) => setTimeout(wake, 300));
    assert.deepEqual(await page.evaluate(() => window.outputs), [], `${what}: nothing printed or copied`);
    const kept = await page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), FieldIds);
    assert.deepEqual(kept, typed, `${what}: every field keeps what was typed`);
    note(`${what}: ${flagged.length === 1 ? flagged[0] : 'every count'} says "${shown[flagged[0]].described.join(' ')}"`);
  }

  // Mended, with full-width digits: the sheets again, and the print button prints.
  await page.evaluate(fill, { ...Good, Count3: '３', VersionCount: '１' });
  const mended = await previewMatchesCore(page, assert, 'mended with full-width digits');
  assert.equal(mended.versions.length, 1, 'one version from "１"');
  assert.equal(mended.versions[0].questions.length, CountIds.length + 2, 'two more questions with "３" for the third theme');
  const shown = await page.evaluate(problemsShown, FieldIds);
  assert.deepEqual(Object.values(shown).filter((field) => field.invalid || field.described.length), [], 'no field with a problem');
  await page.click('#PrintButton');
  assert.deepEqual(await page.waitFor(() => window.outputs.length && window.outputs), ['print'], 'mended, it prints');
  note('mended (full-width digits read): no problem left, the preview back, printing works');

  // The address holds the numbers read, not the keystrokes. (WebKit lets a
  // page change its address 100 times in up to 30 s, which this check's
  // typing goes over: the page writes it again once allowed.)
  let hash;
  await pollFor(40, async () => (hash = await page.evaluate(() => location.hash)).includes('&versions=1&'), 500);
  const written = new URLSearchParams(hash.slice('#print?'.length));
  assert.equal(written.get('counts'), CountIds.map((id) => (id === 'Count3' ? 3 : 1)).join(','), 'the address holds the counts in ASCII digits');
  assert.equal(written.get('versions'), '1', 'and the version count');
  // An address written with full-width digits, as before, opens its sheet and is written anew.
  const old = `#print?counts=${encodeURIComponent('１６')},0,0,0,0,0,${encodeURIComponent('２')}&order=theme` +
    `&versions=${encodeURIComponent('２')}&number=${encodeURIComponent('７７')}`;
  await page.evaluate((hash) => (location.hash = hash), old);
  await page.waitFor(() => document.getElementById('Count1').value === '１６');
  const reopened = await previewMatchesCore(page, assert, 'an address with full-width digits');
  assert.deepEqual(
    reopened.versions.map((version) => [version.mark, version.questions.length]),
    [['77-A', 18], ['77-B', 18]],
    'the old address gives its sheet: 2 versions of 16 and 2 questions, number 77',
  );
  const rewritten = new URLSearchParams((await page.evaluate(() => location.hash)).slice('#print?'.length));
  assert.deepEqual(
    ['counts', 'versions', 'number'].map((key) => rewritten.get(key)),
    [CountIds.map((_, theme) => ['16', '0', '0', '0', '0', '0', '2'][theme] ?? '0').join(','), '2', '77'],
    'and its address is written anew in ASCII digits',
  );
  // An address of the three figure themes there were before the later ones:
  // its ten counts as they were, the later themes' none.
  const ten = '#print?counts=0,0,0,0,0,0,1,1,2,1&order=theme&versions=1&number=808';
  await page.evaluate((hash) => (location.hash = hash), ten);
  await page.waitFor(() => document.getElementById('Count9').value === '2');
  const tenCounts = CountIds.map((_, theme) => ['0', '0', '0', '0', '0', '0', '1', '1', '2', '1'][theme] ?? '0');
  assert.deepEqual((await page.evaluate(readFields)).counts, tenCounts, 'an address of ten counts: the later figure themes none');
  const fromTen = await previewMatchesCore(page, assert, 'an address of ten counts');
  assert.deepEqual(
    fromTen.versions[0].questions.map((question) => question.theme),
    [6, 7, 8, 8, 9],
    "its sheet: a question of the last bank's theme, then the figures of the first three figure themes",
  );
  await pollFor(40, async () => (hash = await page.evaluate(() => location.hash)).includes('&number=808'), 500);
  assert.equal(new URLSearchParams(hash.slice('#print?'.length)).get('counts'), tenCounts.join(','), 'and its address written with every count');
  note(`the address holds counts=1,1,3,…; an old address with 「１６」 and seven counts opens its sheet, rewritten counts=16,…,0,0,0; one of ten counts opens its five questions`);
}
