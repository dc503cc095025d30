// The worksheet view for every reader and screen. axe-core finds no violation,
// with the fields as they open and with problems shown, in the site and the
// single file; every field and button has the name a screen reader speaks
// (each count its theme's). On a wide screen the preview stands beside the
// settings; on a 375-pixel phone and at 200 % zoom (a viewport of half the CSS
// size) above them, and nothing is wider than the screen. The drill's link
// is inside the screen on each.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { axeNames, axeViolations } from '../lib/axe.mjs';
import { serve } from '../lib/serve.mjs';
import { formReady } from '../lib/site.mjs';
import { CountIds, fill, sheetCore, worksheetReady } from '../lib/worksheet.mjs';
import { resizeViewport } from '../lib/viewport.mjs';

function expectedNames(texts) {
  return {
    DrillLink: texts.backLink,
    SheetTitle: texts.titleLabel,
    ...Object.fromEntries(CountIds.map((id, theme) => [id, [...texts.themeNames, ...texts.figureThemeNames][theme]])),
    OrderTheme: texts.orderByTheme,
    OrderMixed: texts.orderMixed,
    VersionCount: texts.versionCountLabel,
    Names: texts.namesLabel,
    SheetNumber: texts.sheetNumberLabel,
    NewNumber: texts.newNumberButton,
    WithWorking: texts.workingChoice,
    PrintButton: texts.printButton,
    CopyQuestions: texts.copyQuestionsButton,
    CopyAnswers: texts.copyAnswersButton,
    CopyCheckLink: texts.check.copyLinkButton,
    TallyResultsLink: texts.results.openFromSheet,
    Preview: texts.previewLabel,
  };
}

// Runs in the page: the rectangles the layout is judged by.
function layout() {
  const rect = (id) => {
    const { left, top, right, bottom } = document.getElementById(id).getBoundingClientRect();
    return { left, top, right, bottom };
  };
  const controls = [...document.querySelectorAll('#Worksheet input, #Worksheet textarea, #Worksheet button, #Worksheet a')];
  return {
    preview: rect('Preview'),
    settings: rect('SheetTitle'),
    widest: Math.max(...controls.map((control) => control.getBoundingClientRect().right)),
    scrollWidth: document.documentElement.scrollWidth,
    page: document.querySelector('#Preview .sheet-page').getBoundingClientRect().width,
  };
}

const Screens = [
  { name: 'wide', width: 1280, height: 800, beside: true },
  { name: 'phone', width: 375, height: 667, beside: false },
  { name: 'zoom-200', width: 640, height: 384, beside: false },
];

export default async function access(ctx) {
  const { engine, assert, artifacts, note } = ctx;
  const texts = (await sheetCore()).worksheetTexts();
  const server = await serve(ctx.site.dir);
  try {
    const page = await ctx.openPage();
    for (const [where, url] of [
      ['site', `${server.url}#print`],
      ['single file', `${pathToFileURL(ctx.singleFile).href}#print`],
    ]) {
      await page.goto(url);
      await worksheetReady(page);
      assert.deepEqual(await axeViolations(page), [], `${where}: axe finds no violation`);
      const names = await page.evaluate(axeNames, Object.keys(expectedNames(texts)));
      assert.deepEqual(names, expectedNames(texts), `${where}: every control's name`);
      await page.evaluate(fill, { Count2: '-3', VersionCount: 'x', SheetTitle: 'あ'.repeat(40) });
      await page.waitFor(() => document.querySelectorAll('[aria-invalid="true"]').length === 3);
      assert.deepEqual(await axeViolations(page), [], `${where}, problems shown: axe finds no violation`);
      note(`${where}: axe clean with and without problems; ${Object.keys(names).length} controls named`);
    }

    await page.goto(`${server.url}#print?counts=5,5,5,5,5,0,0&versions=2&number=2026`);
    await worksheetReady(page);
    for (const screen of Screens) {
      await resizeViewport(page, screen.width, screen.height);
      await page.screenshot(join(artifacts, `worksheet-${screen.name}-${engine}.png`));
      const shown = await page.evaluate(layout);
      const where = `${screen.name} ${screen.width} × ${screen.height}`;
      assert.ok(shown.scrollWidth <= screen.width, `${where}: no horizontal scroll (${shown.scrollWidth} px wide)`);
      assert.ok(shown.widest <= screen.width, `${where}: every control inside the width (${shown.widest})`);
      if (screen.beside) {
        assert.ok(shown.preview.left >= shown.settings.right, `${where}: the preview beside the settings`);
      } else {
        assert.ok(shown.preview.bottom <= shown.settings.top, `${where}: the preview above the settings`);
      }
      assert.ok(shown.preview.top < screen.height, `${where}: the preview starts on the screen`);
      assert.ok(shown.page <= shown.preview.right - shown.preview.left, `${where}: a whole page's width in the preview`);
      note(`${where}: preview ${screen.beside ? 'beside' : 'above'} the settings, a page ${shown.page.toFixed(0)} px wide`);

      await page.click('#DrillLink');
      await formReady(page);
      const link = await page.evaluate(() => {
        const { left, top, right, bottom } = document.getElementById('PrintLink').getBoundingClientRect();
        return { left, top, right, bottom };
      });
      assert.ok(
        link.left >= 0 && link.top >= 0 && link.right <= screen.width && link.bottom <= screen.height,
        `${where}: the drill's link inside the screen: ${JSON.stringify(link)}`,
      );
      await page.click('#PrintLink');
      await worksheetReady(page);
    }
  } finally {
    await server.close();
  }
}
