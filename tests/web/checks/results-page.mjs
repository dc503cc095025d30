// The teacher's page of the class's results, 結果の集計, from the pupils' own
// copies to the tables. Two pupils answer on the pupils' page by keyboard
// (right answers in several forms, the interior angles' sum taken as 180°×n,
// a wrong answer that is no slip, one left empty), marked with 「答え合わせ」:
// the slip's hint shows in red above 「あなたの答え：」 under the slip alone;
// 「結果をコピー」 puts the result, with the version's code and what was
// typed, on the X clipboard, read back with xclip. With thirty more results
// the core makes as that page does (several versions, some unnamed, a name
// of markup, one pupil pasted twice, another sheet's, one cut short, one
// whose code was edited, one whose marks were forged to 「○」), the class's
// chat, noise and all, is pasted into the field with Control+V in two goes:
// the second adds to the first. The tables then hold what the check counts
// itself from the answers it gave each pupil: every row (name as typed,
// numbered where none, version, score, each mark), each theme's right
// answers and share, weakest first, and the chart's bars; the slips with
// where they were shown; the class's average, highest and lowest; another
// sheet's result only under 「ほかのプリントの結果」; the cut and edited ones
// under 「読めなかった結果」 by their first lines, each with its pupil's name
// (or that it has none that reads); the forged one marked
// from its answers; markup shown as text, never run. A reload keeps the
// pastes, 「貼り付けた結果を消す」 empties them; 「復習プリントを作る」 opens
// the worksheet view with a review sheet of the themes under 80 %, more
// questions for the weaker. The drill's third link and the worksheet view's
// 「結果を集計する」 lead here, the latter with the sheet's settings and title
// in the address and never the names. axe finds no violation; Tab goes from
// the field to each button in order and Enter and Space press them; nothing
// is asked of any server but the page's own files; the single file opened
// from the disk reads the same pastes alike. The page with the class is
// saved full length at a desktop's width for a person to look at.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { axeViolations } from '../lib/axe.mjs';
import { checkFragment, checkShows } from '../lib/check.mjs';
import { gathered } from '../lib/gathered.mjs';
import {
  classResults,
  ClassSheet,
  chatOf,
  expectedTally,
  MarkupName,
  pasteAsTeacher,
  plannedAnswers,
  readResults,
  resultsFragment,
  resultsShown,
  sheetFragment,
  unnamedWord,
} from '../lib/results.mjs';
import { serve } from '../lib/serve.mjs';
import { focused } from '../lib/shown.mjs';
import { formReady } from '../lib/site.mjs';
import { fill, previewMatchesCore, readFields, reload, sheetCore, worksheetReady } from '../lib/worksheet.mjs';
import { pasteWhen } from '../lib/xclip.mjs';

// The two who answer on the pupils' page: B with a name, a slip at (1), a
// wrong answer at (3), nothing at (4), a slip at the parallels' figure (7);
// A without a name, the parallels' figure right.
const PagePupils = [
  { version: 1, name: '山田　花子', plan: 'SRWERRF', form: 1, becomes: 'row' },
  { version: 0, name: '', plan: 'RRRRWRR', form: 2, becomes: 'row' },
];

// Runs in the page: under each question, the slip's hint where one shows,
// whether it is red, and whether it stands above the answer typed.
function readSlips() {
  return [...document.querySelectorAll('#CheckSheet .check-question')].map((item) => {
    const slip = item.querySelector('.check-slip');
    if (!slip?.checkVisibility() || slip.textContent === '') return null;
    const [red, green, blue] = getComputedStyle(slip).color.match(/\d+/g).map(Number);
    const typed = item.querySelector('.check-typed').getBoundingClientRect();
    return { hint: slip.textContent, red: red > green + 60 && red > blue + 60, above: slip.getBoundingClientRect().bottom <= typed.top + 1 };
  });
}

// A pupil answers the version on its page by keyboard, marks, sees the slip
// where one is, and copies the result: gives the result as the clipboard holds it.
async function answerOnPupilsPage(ctx, page, url, core, pupil) {
  const { assert } = ctx;
  const texts = core.worksheetTexts().check;
  const made = core.makeWorksheet(ClassSheet);
  const version = made.versions[pupil.version];
  const answers = plannedAnswers(core, ClassSheet, made, pupil, pupil.form);
  await page.goto(url + checkFragment(ClassSheet, version.mark.split('-').pop()));
  await formReady(page);
  await checkShows(page, 'sheet');
  await page.click('#PupilName');
  if (pupil.name) await page.type(pupil.name);
  for (const [at, { typed }] of answers.entries()) {
    await page.press('Tab');
    assert.equal(await page.evaluate(focused), `Answer${at + 1}`, `${version.mark}: Tab goes on to ${version.questions[at].number}`);
    if (typed) await page.type(typed);
  }
  await page.press('Tab');
  assert.equal(await page.evaluate(focused), 'MarkAnswers', `${version.mark}: after the last field, 「${texts.markButton}」`);
  await page.press('Enter');
  await page.waitFor(() => document.getElementById('CheckScore').textContent !== '');

  const marks = await page.evaluate(() => [...document.querySelectorAll('#CheckSheet .check-mark')].map((mark) => mark.textContent));
  const markText = { right: texts.rightMark, wrong: texts.wrongMark, unanswered: texts.unansweredMark };
  assert.deepEqual(marks, answers.map(({ mark }) => markText[mark]), `${version.mark}: the marks of what was typed`);
  const slips = await page.evaluate(readSlips);
  assert.deepEqual(
    slips,
    answers.map(({ slip }) => (slip ? { hint: slip, red: true, above: true } : null)),
    `${version.mark}: the slip's hint, in red above the answer typed, under the slip's answer alone`,
  );

  await page.click('#CopyResult');
  const right = answers.filter(({ mark }) => mark === 'right').length;
  const expected = core.versionResult(ClassSheet, pupil.version, pupil.name, answers.map(({ typed }) => typed)).trimEnd();
  const copied = (await pasteWhen((content) => content?.toString('utf8').trimEnd() === expected))?.toString('utf8').trimEnd();
  assert.equal(copied, expected, `${version.mark}: the result copied is the core's for what was typed`);
  // What the teacher's page reads in it: the heading, the name where given,
  // the version's code, the score and each question's mark and answer.
  const lines = copied.split('\n');
  const code = core.checkCodes(ClassSheet)[pupil.version];
  const top = pupil.name ? [version.heading, lines[1], lines[2]] : [version.heading, lines[1]];
  assert.deepEqual(lines.slice(0, top.length), top, `${version.mark}: the result's heading`);
  if (pupil.name) assert.ok(lines[1].endsWith(pupil.name), `${version.mark}: the name line ${lines[1]}`);
  assert.ok(lines[top.length - 1].endsWith(code), `${version.mark}: the code line ${lines[top.length - 1]}`);
  assert.deepEqual(
    lines.slice(top.length),
    [
      core.scoreText(answers.length, right),
      ...answers.map(({ number, mark, typed }) => `${number} ${markText[mark]}${typed ? ` ${typed}` : ''}`),
    ],
    `${version.mark}: the score and each question's mark with what was typed`,
  );
  assert.equal(await page.evaluate(() => document.getElementById('CheckStatus').textContent), texts.resultCopied);
  return { ...pupil, text: copied };
}

// Presses a key on the button that has the focus.
async function pressOn(page, assert, id, key) {
  assert.equal(await page.evaluate(focused), id, `the focus on #${id} before ${key}`);
  await page.press(key);
}

// Runs in the page: the focused element, by its id, or by its role and name
// where it has none (a region to scroll).
const focusedControl = () => {
  const at = document.activeElement;
  return at.id || `${at.getAttribute('role')} ${at.getAttribute('aria-label')}`;
};

const statusSaid = (page) =>
  page.waitFor(() => document.getElementById('ResultsStatus').textContent || false);

export default async function resultsPage(ctx) {
  const { assert, engine, artifacts, note } = ctx;
  const core = await sheetCore();
  const texts = core.worksheetTexts();
  const words = texts.results;
  const server = await serve(ctx.site.dir);
  try {
    const page = await ctx.openPage({ width: 1280, height: 900 });

    // The drill's third link, after the worksheet's and the pupils' page's.
    await page.goto(server.url);
    await formReady(page);
    assert.deepEqual(
      await page.evaluate(() => [...document.querySelectorAll('#Links a')].map((link) => [link.id, link.textContent])),
      [['PrintLink', texts.openLink], ['CheckLink', texts.checkLink], ['ResultsLink', texts.resultsLink]],
      "the drill's links",
    );
    await page.click('#ResultsLink');
    await resultsShown(page);
    assert.deepEqual(
      await page.evaluate(() => [location.hash, document.getElementById('ResultsHeading').textContent, document.getElementById('ResultsSheet').textContent]),
      ['#results', words.viewHeading, words.anySheet],
      'the drill’s link opens the page for whichever sheet most results are of',
    );
    assert.deepEqual(await axeViolations(page), [], 'the page empty: axe finds no violation');

    // Two pupils on their own page.
    const pageResults = [];
    for (const pupil of PagePupils) pageResults.push(await answerOnPupilsPage(ctx, page, server.url, core, pupil));
    note(`two pupils answered on their page by keyboard; the slip's hint shown; their results copied`);

    // From the worksheet view: the sheet's settings and title, never the names.
    const names = ['山田　花子', '佐藤　一郎', '鈴木　花子', '高橋　翔'];
    await page.goto(server.url + sheetFragment(ClassSheet));
    await worksheetReady(page);
    await page.evaluate(fill, { Names: names.join('\n') });
    await page.click('#TallyResultsLink');
    await resultsShown(page);
    const fromSheet = await page.evaluate(() => location.hash);
    assert.equal(fromSheet, resultsFragment(ClassSheet), '「結果を集計する」 opens the page of the sheet');
    for (const name of names) {
      assert.ok(!decodeURIComponent(fromSheet).includes(name.split('　')[1]), `the address holds no name: ${fromSheet}`);
    }
    const sheetLine = await page.evaluate(() => document.getElementById('ResultsSheet').textContent);
    assert.ok(sheetLine.includes(ClassSheet.title) && sheetLine.includes(ClassSheet.sheetNumber), `the sheet named: ${sheetLine}`);

    // The class, in two pastes from the chat.
    const [first, second] = classResults(core);
    const pastes = [chatOf([...pageResults, ...first]), chatOf(second, { start: pageResults.length + first.length })];
    const unnamed = unnamedWord(core);
    // Alone, the first paste counts the pupil it holds who is pasted again later.
    const firstAlone = [...pageResults, ...first].map((result) => (result.becomes === 'replaced' ? { ...result, becomes: 'row' } : result));
    const firstPaste = expectedTally(core, ClassSheet, firstAlone, unnamed);
    const expected = expectedTally(core, ClassSheet, [...pageResults, ...first, ...second], unnamed);
    assert.ok(expected.rows.length >= 30, `a class of ${expected.rows.length}`);

    // By keyboard: from the heading, Tab to the field; Enter tallies.
    await page.evaluate(() => document.getElementById('ResultsHeading').focus());
    await page.press('Tab');
    assert.equal(await page.evaluate(focused), 'ResultsBackLink', 'Tab from the heading reaches the link back first');
    await page.press('Tab');
    assert.equal(await page.evaluate(focused), 'ResultsPaste', 'then the paste field');
    await pasteAsTeacher(page, pastes[0]);
    await page.press('Tab');
    await pressOn(page, assert, 'TallyResults', 'Enter');
    await statusSaid(page);
    const once = await page.evaluate(readResults);
    assert.equal(once.pupils?.rows.length, firstPaste.rows.length, 'the first paste tallied');
    assert.equal(await page.evaluate(() => document.getElementById('ResultsPaste').value), '', 'the field emptied for the next paste');
    await pasteAsTeacher(page, pastes[1]);
    await page.press('Tab');
    await pressOn(page, assert, 'TallyResults', 'Space');
    await page.waitFor((count) => document.querySelectorAll('#PupilResults tbody tr').length >= count, expected.rows.length).catch(() => {});
    const order = ['TallyResults'];
    for (let at = 0; at < 4; at += 1) {
      await page.press('Tab');
      order.push(await page.evaluate(focusedControl));
    }
    assert.deepEqual(
      order,
      ['TallyResults', 'ClearResults', `region ${words.pupilsCaption}`, 'CopyResultsTable', 'MakeReviewSheet'],
      'Tab from 「集計する」 on: the other button, the pupils’ table to scroll, its buttons',
    );

    // What the page shows, against what the check counted.
    const shown = await page.evaluate(readResults);
    const later = gathered();
    const coreSays = core.tallyResults(ClassSheet, pastes.join('\n\n'), '1');
    later.check(() => assert.equal(shown.status, coreSays.status, 'the status'));
    later.check(() => assert.ok(shown.status.startsWith(`${expected.rows.length}`), `the status counts ${expected.rows.length} pupils: ${shown.status}`));
    // The name of markup is checked on its own below.
    const markupRow = expected.pupilsTable.rows.findIndex(([name]) => name === MarkupName);
    const withoutMarkup = (table) => table && { ...table, rows: table.rows.map((row, at) => (at === markupRow ? row.slice(1) : row)) };
    later.check(() => assert.deepEqual(withoutMarkup(shown.pupils), withoutMarkup(expected.pupilsTable), 'each pupil’s row: name, version, score, marks'));
    later.check(() => assert.deepEqual(shown.summary, expected.summary, 'the class’s average, highest and lowest'));
    later.check(() => assert.deepEqual(shown.themes, expected.themesTable, 'each theme’s right answers and share, weakest first'));
    // The parallels' figure, the sheet's last theme, counted as its own theme, and its slips.
    const [{ questions: classQuestions }] = core.makeWorksheet(ClassSheet).versions;
    const lastTheme = Math.max(...classQuestions.map(({ theme }) => theme));
    const lastName = [...texts.themeNames, ...texts.figureThemeNames][lastTheme];
    const lastNumber = classQuestions.at(-1).number;
    later.check(() => assert.ok(shown.themes?.rows.some(([name]) => name === lastName), `「${lastName}」 among the themes: ${JSON.stringify(shown.themes?.rows)}`));
    later.check(() => assert.ok(shown.slips?.rows.some(([, , where]) => where.includes(lastNumber)), `a slip of 「${lastName}」 among the slips, at ${lastNumber}`));
    later.check(() => {
      assert.ok(shown.chart?.shown, 'the chart is shown');
      assert.deepEqual(shown.chart.labels, expected.shares.flatMap(({ name, share }) => [name, share]), 'the chart’s labels, weakest first');
      shown.chart.bars.forEach((bar, at) => {
        const { right, asked } = expected.shares[at];
        assert.ok(Math.abs(bar - (shown.chart.rooms[at] * right) / asked) < 0.5, `the bar of ${expected.shares[at].name}: ${bar} of ${shown.chart.rooms[at]} for ${right}/${asked}`);
      });
    });
    later.check(() => {
      assert.equal(shown.slips?.caption, words.slipsCaption, 'the slips’ table');
      assert.deepEqual(shown.slips.heads, [words.slipHead, words.answersHead, words.questionsHead]);
      assert.deepEqual(
        shown.slips.rows.map(([hint, answers, where]) => ({ hint, answers, places: where.match(/[A-Z]*\(\d+\)/g) })),
        expected.slips,
        'each slip, the most shown first, with where it was shown',
      );
      for (const [, , where] of shown.slips.rows) {
        assert.equal(new Set(where.split(/[A-Z]*\(\d+\)/).slice(1, -1)).size <= 1, true, `one mark between the places: ${where}`);
      }
      const { hint, place } = slipOfPage(core, pageResults[0]);
      assert.ok(shown.slips.rows.some(([shownHint, , where]) => shownHint === hint && where.includes(place)), `the slip typed on the pupils’ page, ${place}, is among them`);
    });
    later.check(() => assert.deepEqual(shown.others, { caption: words.othersCaption, heads: [words.nameHead, words.versionHead, words.scoreHead], rows: expected.others }, 'another sheet’s result, under its own caption'));
    later.check(() => {
      const otherName = expected.others[0][0];
      const otherMark = expected.others[0][1];
      assert.ok(!shown.pupils.rows.some(([name, mark]) => name === otherName && mark === otherMark), 'and not among the pupils');
    });
    later.check(() => {
      const alone = [first, second].flat().filter((result) => result.becomes === 'unread');
      const whys = alone.map((result) => core.tallyResults(ClassSheet, result.text, '1').unread.map(({ why }) => why));
      assert.equal(shown.unread?.heading, words.unreadHeading, 'the unread results’ heading');
      assert.deepEqual(
        shown.unread.items,
        alone.map((result, at) => ({
          firstLine: result.firstLine,
          name: result.name ? `名前：${result.name}` : '名前が読めません',
          why: whys[at][0],
        })),
        'each result that did not read, once, by its first line, with whose it is and why',
      );
    });
    later.check(() => {
      const forged = second.find((result) => result.forged);
      const row = shown.pupils.rows.find(([name]) => name === forged.name);
      assert.deepEqual(row, expected.pupilsTable.rows.find(([name]) => name === forged.name), 'the forged result marked from its answers');
    });
    later.check(() => assert.equal(shown.parsedMarkup, 0, 'no name made into elements'));
    later.check(() => assert.equal(shown.pupils.rows[markupRow]?.[0], MarkupName, 'the name of markup shown as typed'));
    const ran = await page.evaluate(() => window.markupRan ?? false);
    later.check(() => assert.equal(ran, false, 'markup in a name runs nothing'));
    const sideways = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
    later.check(() => assert.ok(sideways <= 0, `at a desktop's width the page scrolls ${sideways} px sideways`));
    await page.screenshot(join(artifacts, `results-page-${engine}-class.png`), { fullPage: true });
    const violations = await axeViolations(page);
    later.check(() => assert.deepEqual(violations, [], 'the class tallied: axe finds no violation'));
    note(`${expected.rows.length} pupils in two pastes; ${expected.shares.length} themes, ${expected.slips.length} slips; the page's tables: ${shown.pupils?.rows.length} rows`);

    // Space on 「表をコピー」.
    await page.evaluate(() => document.getElementById('CopyResultsTable').focus());
    await pressOn(page, assert, 'CopyResultsTable', 'Space');
    const copiedSaid = await statusSaid(page);
    later.check(() => assert.equal(copiedSaid, words.tableCopied, 'Space on 「表をコピー」 copies'));

    // A reload keeps the pastes.
    await reload(page);
    await resultsShown(page);
    await page.waitFor(() => Boolean(document.getElementById('PupilResults')));
    const reloaded = await page.evaluate(readResults);
    later.check(() => assert.deepEqual({ ...reloaded, status: '' }, { ...shown, status: '' }, 'a reload shows the same tables'));

    // The review sheet, by Enter.
    await page.evaluate(() => document.getElementById('MakeReviewSheet').focus());
    await pressOn(page, assert, 'MakeReviewSheet', 'Enter');
    await worksheetReady(page);
    const review = await page.evaluate(readFields);
    const reviewTitle = coreSays.review.title;
    later.check(() => {
      assert.ok(reviewTitle.startsWith(ClassSheet.title) && reviewTitle.length > ClassSheet.title.length, `the core's review title: ${reviewTitle}`);
      assert.equal(review.title, reviewTitle, 'the review sheet’s title, the sheet’s followed by the review’s mark');
      assert.deepEqual([review.order, review.versionCount], [ClassSheet.order, ClassSheet.versionCount], 'its order and versions, the sheet’s');
      const number = Number(review.sheetNumber);
      assert.ok(Number.isInteger(number) && number >= texts.limits.minSheetNumber && number <= texts.limits.maxSheetNumber, `a sheet number: ${review.sheetNumber}`);
      const weak = new Set(expected.shares.filter(({ right, asked }) => right * 100 < asked * 80).map(({ theme }) => theme));
      assert.ok(weak.size > 0 && weak.size < expected.shares.length, 'the class has themes on either side of 80 %');
      assert.deepEqual(review.counts.map((count, theme) => Number(count) > 0), review.counts.map((_, theme) => weak.has(theme)), `questions for the themes under 80 % alone: ${review.counts}`);
      assert.ok(weak.has(lastTheme) && Number(review.counts[lastTheme]) > 0, `the review asks 「${lastName}」, under 80 %: ${review.counts}`);
      const weakest = expected.shares.filter(({ theme }) => weak.has(theme)).map(({ theme }) => Number(review.counts[theme]));
      assert.deepEqual(weakest, [...weakest].sort((one, other) => other - one), `the weaker a theme, no fewer questions: ${weakest}`);
    });
    await previewMatchesCore(page, assert, 'the review sheet');
    note(`the review sheet: 「${review.title}」, ${review.counts.join(',')}, number ${review.sheetNumber}`);

    // Nothing asked of any server but the page's files, nothing kept but in the tab.
    const requests = server.requests.join(' ');
    const leaks = [...names, ...expected.rows.map(({ name }) => name)].filter((name) => requests.includes(name) || requests.includes(encodeURIComponent(name)));
    later.check(() => assert.deepEqual(leaks, [], `the server hears no name: ${requests}`));
    later.check(() => assert.ok(server.requests.every((path) => !/[?&=]|check|results|print/.test(path)), `the server hears no address of a view: ${requests}`));
    const elsewhere = await page.evaluate((origin) => performance.getEntriesByType('resource').map(({ name }) => name).filter((name) => !name.startsWith(origin) && !name.startsWith('data:')), server.url);
    later.check(() => assert.deepEqual(elsewhere, [], 'the page asks nothing of any other server'));
    const kept = await page.evaluate(() => [JSON.stringify(localStorage), document.cookie]);
    later.check(() => assert.ok(!expected.rows.some(({ name }) => kept.join('').includes(name)), 'no name kept beyond the tab'));
    if (engine !== 'webkit') {
      const errors = await page.consoleErrors();
      later.check(() => assert.deepEqual(errors, [], 'the page logs no error'));
    }

    // Cleared, and still cleared after a reload.
    await page.goto(server.url + resultsFragment(ClassSheet));
    await resultsShown(page);
    await page.waitFor(() => Boolean(document.getElementById('PupilResults')));
    await page.evaluate(() => document.getElementById('ClearResults').focus());
    await pressOn(page, assert, 'ClearResults', 'Enter');
    await statusSaid(page);
    const cleared = await page.evaluate(readResults);
    later.check(() => assert.deepEqual([cleared.status, cleared.pupils, cleared.unread, cleared.others], [words.cleared, null, null, null], '「貼り付けた結果を消す」 empties the page'));
    const storage = await page.evaluate(() => JSON.stringify(sessionStorage));
    // The pupils' page keeps its own pupil's name in the tab: the class's others are checked.
    const classNames = [first, second].flat().map(({ name }) => name).filter(Boolean);
    later.check(() => assert.deepEqual(classNames.filter((name) => storage.includes(JSON.stringify(name).slice(1, -1))), [], 'and the tab’s storage'));
    await reload(page);
    await resultsShown(page);
    const afterReload = await page.evaluate(readResults);
    later.check(() => assert.equal(afterReload.pupils, null, 'cleared, it stays so after a reload'));

    // The single file from the disk, opened from the drill's link, reads the
    // same pastes alike.
    await page.goto(`${pathToFileURL(ctx.singleFile).href}#results`);
    await resultsShown(page);
    for (const paste of pastes) {
      await pasteAsTeacher(page, paste);
      await page.click('#TallyResults');
    }
    await page.waitFor((count) => document.querySelectorAll('#PupilResults tbody tr').length >= count, expected.rows.length).catch(() => {});
    const fromFile = await page.evaluate(readResults);
    later.check(() => assert.deepEqual({ ...fromFile, sheet: '' }, { ...shown, sheet: '' }, 'the single file shows the same tables'));
    later.tell();
  } finally {
    await server.close();
  }
}

// The hint of the slip a pupil typed, and where: 「B(1)」.
function slipOfPage(core, pupil) {
  const made = core.makeWorksheet(ClassSheet);
  const answers = plannedAnswers(core, ClassSheet, made, pupil, pupil.form);
  const at = answers.findIndex(({ slip }) => slip);
  return { hint: answers[at].slip, place: `${made.versions[pupil.version].mark.split('-').pop()}${answers[at].number}` };
}
