// The pupils' marking page, 答え合わせ, opened from a version's address: it
// shows the version's heading and questions as the core makes them, figures
// too, each a picture a screen reader names by the core's description of it,
// each question with a field named 「(n)の答え」, axe finding no violation;
// 「答え合わせ」 marks every answer at once, right ones in every form the core
// accepts 「○」, wrong ones 「×」 with the right answer and its working under
// them, empty ones 「未回答」, and the score above; markup typed as an answer
// is shown as typed and runs nothing; a reload keeps the answers and the
// marks; 「まちがえた問題をもう一度」 empties only the wrong and unanswered
// fields; nothing is asked of any server but the page's own files; and on a
// phone's width it reads and marks without scrolling sideways, and the
// questions out of sight, which the page leaves unrendered until scrolled
// near, keep the heights they were laid out with, so that none moves what lies
// below it as it comes into sight.
import { join } from 'node:path';
import { axeViolations, namesOf, picturesNamed } from '../lib/axe.mjs';
import { answerForms, checkFragment, checkShows, readCheckSheet, typeAnswers } from '../lib/check.mjs';
import { resizeViewport } from '../lib/viewport.mjs';
import { serve } from '../lib/serve.mjs';
import { formReady } from '../lib/site.mjs';
import { CountIds, questionsTextOf, reload, sheetCore } from '../lib/worksheet.mjs';

const Settings = {
  title: '小テスト　答え合わせ',
  // A question of every theme, a figure of each figure theme among them.
  counts: CountIds.map(() => '1'),
  order: 'mixed',
  versionCount: '3',
  sheetNumber: '4821',
  names: '',
};

const Markup = '<img src="x" onerror="window.markupRan = true">';

export default async function checkPage(ctx) {
  const { assert, engine, artifacts, note } = ctx;
  const core = await sheetCore();
  const sheetTexts = core.worksheetTexts();
  const texts = sheetTexts.check;
  const made = core.makeWorksheet(Settings);
  assert.ok(made.ok, 'the core makes the sheets');
  assert.equal(questionsTextOf(made, sheetTexts), made.questionsText, "each question's text the core's own sheet gives it");
  const version = made.versions[1];

  const server = await serve(ctx.site.dir);
  try {
    const page = await ctx.openPage();
    await page.goto(server.url + checkFragment(Settings, 'B'));
    await formReady(page);
    await checkShows(page, 'sheet');

    // The version as printed, each field named by its number.
    const shown = await page.evaluate(readCheckSheet);
    assert.equal(shown.heading, version.heading, 'the heading is the version’s: title and mark');
    assert.deepEqual(
      shown.questions.map(({ number, question }) => [number, question]),
      version.questions.map(({ number, question }) => [number, question]),
      'the questions as the core makes them, numbered as printed',
    );
    shown.questions.forEach((question, at) => {
      assert.equal(Boolean(question.figure), Boolean(version.questions[at].figure), `${question.number}: a figure where the sheet has one`);
      assert.equal(question.label, `${question.number}${texts.answerFieldSuffix}`, `${question.number}: its field's label`);
    });
    // A pupil who hears the page hears each figure as the core describes it.
    const described = version.questions.filter((question) => question.figure).map((question) => question.description);
    assert.equal(described.length, sheetTexts.figureThemeNames.length, 'a figure of each figure theme');
    const named = await namesOf(page, '#CheckSheet .figure');
    assert.deepEqual(named.axe, described, "each figure's name the core's description of it");
    if (named.browser) assert.ok(picturesNamed(named.browser, described), `Chromium's tree names each figure so: ${JSON.stringify(named.browser)}`);
    assert.deepEqual(await axeViolations(page), [], 'the version as it opens: axe finds no violation');
    note(`figures named by the core's descriptions: ${described.map((text) => `「${text}」`).join(' ')}`);
    const inputMode = await page.evaluate(() => [...document.querySelectorAll('#CheckSheet .check-input')].map((input) => input.inputMode));
    assert.ok(inputMode.every((mode) => mode === 'numeric'), 'every field asks a tablet for its number keys');
    await page.screenshot(join(artifacts, `check-page-${engine}-desktop-before.png`));

    // Every accepted form right, one wrong, one left empty, one markup.
    const typed = version.questions.map(({ answer }, at) => {
      const { forms } = answerForms(answer);
      return forms[at % forms.length];
    });
    typed[0] = answerForms(version.questions[0].answer).wrong;
    typed[1] = '';
    typed[2] = Markup;
    await page.evaluate(typeAnswers, typed);
    await page.click('#MarkAnswers');
    await page.waitFor(() => document.getElementById('CheckScore').textContent !== '');
    const marked = await page.evaluate(readCheckSheet);
    const expectedMarks = typed.map((_, at) => (at === 1 ? texts.unansweredMark : at === 0 || at === 2 ? texts.wrongMark : texts.rightMark));
    assert.deepEqual(
      marked.questions.map(({ number, mark }) => `${number} ${mark}`),
      expectedMarks.map((mark, at) => `${version.questions[at].number} ${mark}`),
      `the marks of ${JSON.stringify(typed)}`,
    );
    const right = expectedMarks.filter((mark) => mark === texts.rightMark).length;
    assert.equal(marked.score, `${typed.length}問中${right}問正解`, 'the score above the questions');
    for (const at of [0, 2]) {
      const question = marked.questions[at];
      assert.equal(question.rightAnswer, texts.rightAnswerLead + version.questions[at].answer, `${question.number}: the right answer under a wrong one`);
      assert.deepEqual(question.working, version.questions[at].working, `${question.number}: the working under a wrong one`);
      assert.equal(question.typedShown, typed[at], `${question.number}: what was typed, shown as typed`);
    }
    assert.equal(marked.questions[1].feedback, null, 'nothing under an unanswered question');
    assert.ok(!marked.questions[2].elementsInFeedback.includes('img'), 'markup typed is never made into elements');
    assert.equal(await page.evaluate(() => window.markupRan ?? false), false, 'markup typed runs nothing');
    // A right answer's working is there on request.
    const rightAt = expectedMarks.indexOf(texts.rightMark);
    assert.deepEqual(marked.questions[rightAt].working, version.questions[rightAt].working, 'a right answer’s working, folded');
    assert.equal(
      await page.evaluate((at) => document.querySelectorAll('#CheckSheet .check-feedback')[at].querySelector('details')?.open, rightAt),
      false,
      'a right answer’s working is folded until asked for',
    );
    await page.screenshot(join(artifacts, `check-page-${engine}-desktop-after.png`));
    note(`version ${version.mark}: ${marked.score}, every accepted form of ${typed.length - 3} answers marked right`);

    // A reload keeps the answers, marked again.
    await reload(page);
    await checkShows(page, 'sheet');
    const reloaded = await page.evaluate(readCheckSheet);
    assert.deepEqual(reloaded.questions.map(({ value }) => value), typed, 'a reload keeps every answer');
    assert.deepEqual(reloaded.questions.map(({ mark }) => mark), expectedMarks, 'and their marks');

    // Another try: only the wrong and unanswered fields are emptied.
    await page.click('#RetryWrong');
    const retried = await page.evaluate(readCheckSheet);
    assert.deepEqual(
      retried.questions.map(({ value }) => value),
      typed.map((answer, at) => (expectedMarks[at] === texts.rightMark ? answer : '')),
      'only the wrong and unanswered fields are emptied',
    );
    assert.deepEqual(
      retried.questions.map(({ mark }) => mark),
      expectedMarks.map((mark) => (mark === texts.rightMark ? mark : '')),
      'the right ones keep their marks',
    );
    await page.evaluate(typeAnswers, [version.questions[0].answer, version.questions[1].answer, version.questions[2].answer]);
    await page.click('#MarkAnswers');
    await page.waitFor(() => document.getElementById('CheckScore').textContent !== '');
    assert.equal((await page.evaluate(readCheckSheet)).score, `${typed.length}問中${typed.length}問正解`, 'marked afresh, all right');

    // On a phone: nothing wider than the screen, marked as on a desktop.
    await resizeViewport(page, 375, 740);
    await page.evaluate(typeAnswers, ['', 'まちがい', Markup]);
    await page.click('#MarkAnswers');
    await page.waitFor(() => document.getElementById('CheckScore').textContent !== '');
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
    assert.ok(overflow <= 0, `on a phone the page scrolls ${overflow} px sideways`);
    await page.evaluate(() => document.getElementById('CheckScore').scrollIntoView());
    await page.screenshot(join(artifacts, `check-page-${engine}-phone-after.png`));

    // Opened afresh at the phone's width, where questions in words wrap to
    // heights of their own: every question where it will be once rendered.
    await reload(page);
    await checkShows(page, 'sheet');
    await page.waitFor(() => Boolean(document.querySelector('#CheckSheet .check-questions.laid-out')));
    await page.evaluate(() => scrollTo(0, 0));
    const questionTops = () =>
      [...document.querySelectorAll('#CheckSheet .check-question')].map((item) => Math.round(item.getBoundingClientRect().top + scrollY));
    const unrendered = await page.evaluate(questionTops);
    await page.evaluate(() => document.querySelectorAll('#CheckSheet .check-question').forEach((item) => (item.style.contentVisibility = 'visible')));
    assert.deepEqual(unrendered, await page.evaluate(questionTops), 'questions out of sight keep the heights they were laid out with');

    // Nothing but the page's own files was asked of any server.
    const elsewhere = await page.evaluate((origin) => performance.getEntriesByType('resource').map(({ name }) => name).filter((name) => !name.startsWith(origin) && !name.startsWith('data:')), server.url);
    assert.deepEqual(elsewhere, [], 'the page asks nothing of any other server');
    assert.ok(
      server.requests.every((path) => !path.includes('check') && !/[?&](title|counts|version)=/.test(path)),
      `the server never hears the answers or the sheet: ${server.requests.join(' ')}`,
    );
    if (engine !== 'webkit') assert.deepEqual(await page.consoleErrors(), [], 'the page logs no error');
  } finally {
    await server.close();
  }
}
