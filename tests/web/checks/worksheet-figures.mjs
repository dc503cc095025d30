// Figure questions in the worksheet view: figures of every figure theme
// asked for through their count fields show in the preview as the core draws
// them, each asking its theme's question (the parallels' naming the lines
// its figure labels in italics), a figure question
// taking the room of four, a version run on to a second page headed as
// continued, each figure a picture a screen reader names by the core's
// description of it, and axe finds no violation; the address restores them.
// 「問題をコピー」 puts the questions on the X clipboard as plain text, with
// 「（図）」 at each figure's place, and as HTML with each figure an image of
// the core's own SVG, its text the core's description, which LibreOffice
// Writer pastes as one graphic a figure (in Chromium: a Writer run is half a
// minute); 「解答をコピー」 stays plain text, ∠x's answers in it.
// Neither copy logs an error in the console.
import { join } from 'node:path';
import { isDeepStrictEqual } from 'node:util';
import { axeViolations, namesOf, picturesNamed } from '../lib/axe.mjs';
import { openSite } from '../lib/site.mjs';
import { CountIds, expectedPages, fill, previewMatchesCore, readFields, sheetCore, worksheetReady } from '../lib/worksheet.mjs';
import { offer, paste, pasteWhen, RichFormat, targets } from '../lib/xclip.mjs';
import { pasteIntoWriter } from '../lib/writer.mjs';

const status = () => document.getElementById('SheetStatus').textContent;

// The SVG texts of the images in an HTML text, in order.
const imagesOf = (html) =>
  [...html.matchAll(/<img[^>]*src="data:image\/svg\+xml;base64,([A-Za-z0-9+/=]+)"/g)].map(([, data]) =>
    Buffer.from(data, 'base64').toString('utf8'),
  );

export default async function figures(ctx) {
  const { assert, note, engine, artifacts } = ctx;
  const core = await sheetCore();
  const texts = core.worksheetTexts();
  const page = await openSite(ctx);
  await page.click('#PrintLink');
  await worksheetReady(page);

  // One question in words and a figure of each figure theme, two versions.
  const counts = CountIds.map((_, theme) => (theme === 0 || theme >= texts.themeNames.length ? '1' : '0'));
  await page.evaluate(fill, {
    SheetTitle: '図の角',
    ...Object.fromEntries(CountIds.map((id, theme) => [id, counts[theme]])),
    VersionCount: '2',
    SheetNumber: '808',
  });
  const made = await previewMatchesCore(page, assert, 'two versions with figures');
  const figuresMade = made.versions.flatMap((version) => version.questions.filter((q) => q.figure).map((q) => q.figure));
  assert.equal(figuresMade.length, 12, 'six figures a version');
  assert.equal(new Set(figuresMade).size, 12, 'no two figures alike');
  assert.ok(made.versions.every((version) => version.pageStarts.length === 2), 'each version runs on to a second page');
  assert.deepEqual(
    made.versions.flatMap((version) => version.questions.filter((q) => q.figure).map((q) => q.answer.startsWith('∠x = '))),
    figuresMade.map(() => true),
    "a figure's answer is ∠x's",
  );
  const drawn = await page.evaluate(() => document.querySelectorAll('#Preview .figure svg').length);
  assert.equal(drawn, 12, 'the preview draws every figure');
  // Each figure question asks its theme's question: the parallels' names
  // them, as its figure's labels do, in italics, as the other figures' ∠x.
  const figureThemes = texts.figureThemeNames.map((_, theme) => texts.themeNames.length + theme);
  const questionOf = (theme) => [...new Set(made.versions.flatMap((version) => version.questions.filter((q) => q.theme === theme).map((q) => q.question)))];
  const asked = figureThemes.map(questionOf);
  assert.ok(asked.every((each) => each.length === 1), `one question a theme: ${JSON.stringify(asked)}`);
  const parallels = figureThemes[texts.figureThemeNames.indexOf('図の角：平行線と角')];
  assert.equal(new Set(asked.flat()).size, 2, `the parallels' question apart, the others' the same: ${asked.flat()}`);
  assert.ok(asked.flat().filter((question) => question === questionOf(parallels)[0]).length === 1, "the parallels' question its own");
  const italics = await page.evaluate((number) => {
    const item = [...document.querySelectorAll('#Preview li.question')].find((each) => each.querySelector('.question-text').textContent === number);
    return [...item.querySelectorAll('.figure text')].filter((label) => getComputedStyle(label).fontStyle === 'italic').map((label) => label.textContent);
  }, questionOf(parallels)[0]);
  const lineNames = italics.filter((label) => label !== 'x');
  assert.equal(lineNames.length, 2, `the parallels' figure names its two lines in italics: ${italics}`);
  assert.ok(lineNames.every((name) => questionOf(parallels)[0].includes(name)), `its question names them: ${lineNames}`);
  // The figures of lines, on the second page, to be looked at.
  await page.evaluate((question) => {
    const item = [...document.querySelectorAll('#Preview li.question')].find((each) => each.querySelector('.question-text').textContent === question);
    item.scrollIntoView({ block: 'center' });
    return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true))));
  }, questionOf(parallels)[0]);
  await page.screenshot(join(artifacts, `worksheet-figures-lines-${engine}.png`));
  await page.screenshot(join(artifacts, `worksheet-figures-${engine}.png`));
  note(`2 versions of 1 question and 6 figures: the preview's figures the core's, each version on 2 pages`);

  // Each figure named for a screen reader by what the core says it shows.
  const descriptions = (sheets) =>
    sheets.versions.flatMap((version) => version.questions.filter((q) => q.figure).map((q) => q.description));
  const described = descriptions(made);
  assert.ok(described.every((text) => text.includes('∠x') && text.length > texts.figurePlace.length), `the core describes each figure: ${described}`);
  const named = await namesOf(page, '#Preview .figure');
  assert.deepEqual(named.axe, described, "each figure's name the core's description of it");
  if (named.browser) assert.ok(picturesNamed(named.browser, described), `Chromium's tree names each figure so: ${JSON.stringify(named.browser)}`);
  assert.deepEqual(await axeViolations(page), [], 'with figures: axe finds no violation');
  note(`each figure named by the core's description, e.g. 「${described[0]}」; axe clean`);

  // A new sheet number: the figures of the first page, in sight, are drawn at
  // once, the others once the fields rest; printing at once prints them all.
  const changedAndPrinted = await page.evaluate(() => {
    // Each page's figures drawn, each as its shapes' coordinates.
    const points = () => [...document.querySelectorAll('#Preview .version-page')].map((shown) =>
      [...shown.querySelectorAll('.figure svg')].map((figure) => [...figure.querySelectorAll('polygon, line, path')].map((shape) =>
        [shape.localName, ...['points', 'x1', 'y1', 'x2', 'y2', 'd'].flatMap((name) => shape.getAttribute(name) ?? [])].join(' '))));
    window.print = () => {
      window.printedFigures = points();
      window.printedNames = [...document.querySelectorAll('#Preview .figure')].map((figure) => figure.getAttribute('aria-label'));
    };
    const number = document.getElementById('SheetNumber');
    number.value = '809';
    number.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText' }));
    const atOnce = points();
    document.getElementById('PrintButton').click();
    return { atOnce, printed: window.printedFigures, names: window.printedNames };
  });
  // Each version page's figures, as their shapes' coordinates, as the core makes them.
  const renumbered = core.makeWorksheet(await page.evaluate(readFields));
  const wanted = expectedPages(renumbered, texts).pages.map((shown) =>
    shown.questions.filter((question) => question.length > 2).map(([, , points]) => points),
  );
  assert.deepEqual(changedAndPrinted.atOnce[0], wanted[0], "the first page's figures drawn at once");
  assert.deepEqual(changedAndPrinted.printed, wanted, 'printing at once prints every figure of the new number');
  assert.deepEqual(changedAndPrinted.names, descriptions(renumbered), "printing at once, every figure named by the new number's description");
  const drawnAtOnce = changedAndPrinted.atOnce.flat().filter((shown, at) => isDeepStrictEqual(shown, wanted.flat()[at])).length;
  note(`a new number: ${drawnAtOnce} of 12 figures drawn at once, all 12 when printing at once`);
  await page.evaluate(fill, { SheetNumber: '808' });
  await previewMatchesCore(page, assert, 'the first number again');

  // The address restores the figures.
  const address = await page.evaluate(() => location.href);
  assert.ok(address.includes(`counts=${counts.join(',')}&`), `the address holds the figure counts: ${address}`);
  const opened = await ctx.openPage();
  await opened.goto(address);
  await worksheetReady(opened);
  assert.deepEqual(await opened.evaluate(readFields), await page.evaluate(readFields), 'the fields from the address');
  const restored = await previewMatchesCore(opened, assert, 'from the address');
  assert.deepEqual(restored.versions, made.versions, 'the same figures from the address');
  await opened.close();
  note('the address restores the figure counts and the same figures');

  // The questions copied: plain text with the figures' places, and HTML with the figures.
  const stop = await offer('UTF8_STRING', "another program's text");
  try {
    await page.click('#CopyQuestions');
    const text = Buffer.from(made.questionsText, 'utf8');
    const pasted = await pasteWhen((content) => content?.equals(text));
    assert.equal(pasted?.toString('utf8'), made.questionsText, "the clipboard's text is the core's");
    const marked = made.questionsText.split('\n').filter((line) => line.endsWith(texts.figurePlace)).length;
    assert.equal(marked, 12, `the text marks each figure's place with ${texts.figurePlace}`);
    const offered = await targets();
    const said = await page.waitFor(status);
    if (offered.includes('text/html')) {
      const html = (await paste('text/html')).toString('utf8');
      assert.deepEqual(imagesOf(html), figuresMade, 'the HTML holds each figure, in order, as an image of its SVG');
      const alts = [...html.matchAll(/<img[^>]* alt="([^"]*)"/g)].map(([, alt]) => alt);
      assert.deepEqual(alts, described, "each image's text the core's description of its figure");
      assert.equal(said, texts.questionsCopied, 'the status says the questions were copied');
      note(`questions copied: text with ${marked} × ${texts.figurePlace}, HTML with 12 figures; targets: ${offered.join(' ')}`);
      if (engine === 'chromium') {
        const writer = await pasteIntoWriter({ pdf: join(artifacts, 'worksheet-figures-writer.pdf') });
        assert.equal(writer.graphics, 12, 'Writer pastes one graphic a figure');
        assert.deepEqual(writer.graphicTypes, figuresMade.map(() => 'image/svg+xml'), 'each a picture Writer reads');
        for (const [width, height] of writer.graphicSizes) {
          assert.ok(Math.abs(width - 60) < 1 && Math.abs(height - 45) < 1, `a figure pasted ${width} × ${height} mm`);
        }
        assert.ok(writer.text.includes(made.versions[0].heading), "Writer's document holds the questions' text");
        note('LibreOffice Writer pasted 12 graphics, 60 × 45 mm, with the text');
      }
    } else {
      assert.equal(said, texts.questionsCopiedWithoutFigures, 'text alone: the status says the figures go with printing');
      note(`questions copied as text alone (targets: ${offered.join(' ')}): "${said}"`);
    }

    // The answers stay plain text.
    await page.click('#CopyAnswers');
    const answers = await pasteWhen((content) => content?.toString('utf8') === made.answersText);
    assert.equal(answers?.toString('utf8'), made.answersText, "the answers' text is the core's");
    assert.ok(made.answersText.includes('∠x = '), "∠x's answers among them");
    const answerTargets = await targets();
    assert.deepEqual(answerTargets.filter((target) => RichFormat.test(target)), [], `answers as plain text only: ${answerTargets}`);
    assert.equal(await page.waitFor((wanted) => document.getElementById('SheetStatus').textContent === wanted, texts.answersCopied), true);
  } finally {
    stop();
  }
  // WebKit's driver passes on none of the page's console messages.
  if (engine !== 'webkit') assert.deepEqual(await page.consoleErrors(), [], 'the copies logged no error');
}
