// One way to drive every engine: a page object with the same few operations
// whatever protocol is underneath, so a check is written once. Input goes
// through each driver's own input actions, as a user's clicks and keys would.
import { openPuppeteerPage } from './puppeteer-page.mjs';
import { pollFor } from './wait.mjs';
import { openWebKitPage } from './webkit-page.mjs';

export const ENGINES = ['chromium', 'firefox', 'webkit'];

const WaitTimeout = 10000;

// What a page gets unless the check asks for other: the browser's language
// and the viewport's size.
export const PageDefaults = { lang: 'ja', width: 1024, height: 768 };

// A page, in the run's browser of the engine when one is given (see
// run-browser.mjs) and it can serve the page, else in a browser of its own.
// Options: those above, and installable for a page the browser must be able
// to install as an app.
export async function openBrowser(
  engine,
  { lang = PageDefaults.lang, width = PageDefaults.width, height = PageDefaults.height, installable = false } = {},
  runBrowser = null,
) {
  if (!ENGINES.includes(engine)) throw new Error(`unknown engine ${engine}; one of ${ENGINES.join(', ')}`);
  if (!process.env.DISPLAY) throw new Error('no DISPLAY: the browsers run headed on an X server');
  const options = { lang, width, height, installable };
  const driven =
    engine === 'webkit' ? await openWebKitPage(options) : await openPuppeteerPage(engine, options, runBrowser);
  if (engine !== 'webkit') await driven.setViewport(width, height);

  return {
    engine,
    goto: (url) => driven.goto(url),
    evaluate: (fn, ...args) => driven.evaluate(fn, ...args),
    press: (key) => driven.press(key),
    // Types text into the focused element, key by key.
    type: (text) => driven.type(text),
    setViewport: (viewportWidth, viewportHeight) => driven.setViewport(viewportWidth, viewportHeight),
    // A picture of the viewport, or with fullPage of the whole page.
    screenshot: (path, options) => driven.screenshot(path, options),
    consoleErrors: () => driven.consoleErrors(),
    // Prints the page to a PDF file at path, on A4 portrait as its print
    // dialog would, with the print style sheet.
    pdf: (path) => driven.pdf(path),
    close: () => driven.close(),
    // A pointer click at a point of the viewport, in CSS pixels.
    clickAt: (x, y) => driven.clickAt(x, y),
    // Chromium only: a command of its DevTools protocol.
    ...(driven.cdp && { cdp: (method, params) => driven.cdp(method, params) }),

    async waitFor(fn, ...args) {
      // A page between two documents (a navigation, a reload) cannot answer
      // yet: asked again, it will. An error still there at the end is told.
      let failure;
      const value = await pollFor(WaitTimeout / 1000, () =>
        driven.evaluate(fn, ...args).then(
          (answer) => ((failure = undefined), answer),
          (error) => ((failure = error), undefined),
        ),
      );
      if (value) return value;
      // The page's own errors are most often why it never got there.
      const errors = await driven.consoleErrors().catch(() => []);
      const seen = errors.length ? `; the page's console errors:\n${errors.join('\n')}` : '';
      const last = failure ? `; the last attempt failed: ${failure.message}` : '';
      throw new Error(`timed out after ${WaitTimeout / 1000} s waiting for ${fn}${last}${seen}`);
    },

    // A pointer click at the element's centre, scrolled into view first. The
    // page notes where the click lands. One the browser never delivered
    // (WebKit's driver, under load, once let one go), one that landed on an
    // element around the wanted one, which takes no action (Chromium, under
    // load, once), or one that landed elsewhere because the page moved under
    // the pointer between the aim and the click (WebKit, under load, once,
    // scrolling after a reload) is aimed and sent again; a click that lands
    // on another element while the wanted one stayed where it was aimed at is
    // an error, told with where it went.
    async click(selector) {
      for (let attempt = 1; ; ++attempt) {
        const centre = await driven.evaluate(aimAt, selector, attempt);
        if (!centre) throw new Error(`no element ${selector} to click`);
        await driven.clickAt(...centre);
        const landed = await clickLanded(driven, attempt);
        if (landed === 'reached') return;
        const moved = landed?.elsewhere && (await driven.evaluate(movedSinceAim, selector));
        if (landed?.elsewhere && !moved) throw new Error(`the click on ${selector} landed on ${landed.elsewhere}`);
        const missed =
          landed === null
            ? 'was not delivered'
            : moved
              ? `landed on ${landed.elsewhere}, the page having moved under it`
              : `landed on ${landed.around}, around it`;
        if (attempt === ClickAttempts) throw new Error(`the click on ${selector} ${missed}, ${attempt} times`);
        console.warn(`${engine}: the click on ${selector} ${missed}; sent again`);
      }
    },
  };
}

const ClickAttempts = 3;

// Runs in the page: scrolls the element into view and gives the point to
// click, measured once the scroll and any layout it sets off have settled, and
// only where the element itself is what a click there would hit (within
// seconds: past them, the click goes and is judged where it lands). Notes where
// the coming click lands: 'reached', or the element it reached instead, as
// { around } where that holds the wanted element, else { elsewhere }.
async function aimAt(wanted, attempt) {
  const element = document.querySelector(wanted);
  if (!element) return null;
  const frame = () => new Promise((next) => requestAnimationFrame(() => next()));
  let point;
  for (const deadline = performance.now() + 3000; ; ) {
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    await frame();
    await frame();
    const rect = element.getBoundingClientRect();
    point = [rect.left + rect.width / 2, rect.top + rect.height / 2];
    if (element.contains(document.elementFromPoint(...point)) || performance.now() > deadline) break;
  }
  window.clickLanded = { attempt, where: null, aimedAt: element.getBoundingClientRect().toJSON() };
  const describe = (target) => target.id ? `#${target.id}` : `<${target.localName}> "${target.textContent.trim().slice(0, 40)}"`;
  addEventListener(
    'click',
    (event) => {
      if (window.clickLanded.attempt !== attempt) return;
      const { target } = event;
      window.clickLanded.where ??= element.contains(target)
        ? 'reached'
        : { [target.contains(element) ? 'around' : 'elsewhere']: describe(target) };
    },
    { capture: true, once: true },
  );
  return point;
}

// Runs in the page: whether the element stands elsewhere in the viewport
// than where the last click was aimed at it.
function movedSinceAim(wanted) {
  const now = document.querySelector(wanted)?.getBoundingClientRect();
  const then = window.clickLanded?.aimedAt;
  return !now || !then || Math.abs(now.left - then.left) > 1 || Math.abs(now.top - then.top) > 1;
}

// Where the attempt's click landed, once it has: null while nothing has in a
// while. A page gone (the click led to another document) counts as reached.
function clickLanded(driven, attempt) {
  return pollFor(
    2,
    () =>
      driven
        .evaluate((wanted) => (window.clickLanded?.attempt === wanted ? window.clickLanded.where : 'reached'), attempt)
        .catch(() => 'reached'),
    50,
  );
}
