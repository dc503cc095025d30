// Chromium (DevTools protocol) and Firefox (WebDriver BiDi) through Puppeteer,
// both headed on the display the check runs on. A page opens in a fresh context
// of the run's browser of its engine when there is one, else in a browser of
// its own with a fresh profile that Puppeteer makes and removes.
import puppeteer from 'puppeteer-core';
import { activateWindow } from './activate.mjs';
import { ClosedNetworkFlags } from './chromium-flags.mjs';
import { atExit, kill } from './exit.mjs';
import { localeEnvironment } from './locale.mjs';
import { restartRunBrowser } from './run-browser.mjs';

const ChromiumFlags = [...ClosedNetworkFlags, '--window-position=0,0'];

export function launchOptions(engine, { lang, width, height }) {
  const common = { headless: false, defaultViewport: null, env: { ...process.env, ...localeEnvironment(lang) } };
  if (engine === 'chromium') {
    return {
      ...common,
      browser: 'chrome',
      executablePath: '/usr/bin/chromium',
      args: [...ChromiumFlags, `--lang=${lang}`, `--accept-lang=${lang}`, `--window-size=${width},${height}`],
    };
  }
  return {
    ...common,
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: '/usr/bin/firefox-esr',
    args: [`--width=${width}`, `--height=${height}`],
    extraPrefsFirefox: {
      'intl.accept_languages': lang,
      'intl.locale.requested': lang,
      'browser.shell.checkDefaultBrowser': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
    },
  };
}

const PuppeteerKeys = { Tab: 'Tab', Space: ' ', Enter: 'Enter', ArrowRight: 'ArrowRight' };
// Keys pressed with a modifier held: [modifier, key].
const PuppeteerChords = { 'Control+V': ['Control', 'v'] };

// A page of a browser of its own, which ends with the page.
async function ownBrowserPage(engine, options) {
  const browser = await puppeteer.launch(launchOptions(engine, options));
  const child = browser.process();
  const forget = atExit(() => kill(child));
  const [page] = await browser.pages();
  return {
    page,
    async close() {
      await browser.close().catch(() => kill(child));
      forget();
    },
  };
}

async function connect(engine, run) {
  const connectTo = ({ endpoint }) =>
    puppeteer.connect({
      browserWSEndpoint: endpoint,
      protocol: engine === 'firefox' ? 'webDriverBiDi' : 'cdp',
      defaultViewport: null,
    });
  try {
    return await connectTo(run);
  } catch (error) {
    if (!/Maximum number of active sessions/.test(error.message)) throw error;
    // Firefox's one session, held by a check that was stopped before it could
    // end it: Firefox never will, so the run's Firefox starts again.
    console.log(`  the run's ${engine} was held by the session of a stopped check: starting it again`);
    Object.assign(run, await restartRunBrowser(run.file));
    return connectTo(run);
  }
}

// The check's one connection to the run's browser, shared by its open pages:
// Firefox holds one WebDriver session at a time, and a second connection
// while the first is open would be refused.
let connection = null;

async function connectShared(engine, run) {
  connection ??= { browser: connect(engine, run), pages: 0 };
  connection.pages += 1;
  try {
    return await connection.browser;
  } catch (error) {
    connection = null;
    throw error;
  }
}

async function releaseShared() {
  const held = connection;
  if (!held || (held.pages -= 1) > 0) return;
  connection = null;
  const browser = await held.browser.catch(() => null);
  await browser?.disconnect().catch(() => {});
}

// A page in a fresh context of the run's browser: storage, cache and
// permissions of its own, in a window of its own, so that checks side by side
// each have a page that is shown. Closing it closes the context; the browser
// stays up for the next check.
async function runBrowserPage(engine, run, { width, height }) {
  const browser = await connectShared(engine, run);
  try {
    const context = await browser.createBrowserContext();
    const page = await context.newPage({ type: 'window', windowBounds: { left: 0, top: 0, width, height } });
    return {
      page,
      async close() {
        await context.close().catch(() => {});
        await releaseShared();
      },
    };
  } catch (error) {
    await releaseShared();
    throw error;
  }
}

// The run's browser serves every page but one in another language than it
// started in, and one that must be installable: Chromium installs nothing
// from an incognito context.
const servedBy = (run, engine, { lang, installable }) =>
  run && run.lang === lang && !(installable && engine === 'chromium');

let windows = 0;

export async function openPuppeteerPage(engine, options, run) {
  const { page, close: release } = servedBy(run, engine, options)
    ? await runBrowserPage(engine, run, options)
    : await ownBrowserPage(engine, options);
  if (engine === 'firefox') {
    const name = `drill-check-${process.pid}-${(windows += 1)}`;
    try {
      await page.evaluate((title) => (document.title = title), name);
      activateWindow(name);
    } catch (error) {
      await release();
      throw error;
    }
  }
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error?.stack ?? error)));

  let closed = false;
  let session;
  return {
    engine,
    // Chromium's DevTools protocol, for what only it can tell.
    ...(engine === 'chromium' && {
      async cdp(method, params) {
        session ??= await page.createCDPSession();
        return session.send(method, params);
      },
    }),
    async goto(url) {
      await page.goto(url, { waitUntil: 'load' });
    },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    async clickAt(x, y) {
      await page.mouse.click(x, y);
    },
    async press(key) {
      if (key in PuppeteerChords) {
        const [modifier, pressed] = PuppeteerChords[key];
        await page.keyboard.down(modifier);
        try {
          await page.keyboard.press(pressed);
        } finally {
          await page.keyboard.up(modifier);
        }
        return;
      }
      if (!(key in PuppeteerKeys)) throw new Error(`no such key: ${key}`);
      await page.keyboard.press(PuppeteerKeys[key]);
    },
    async type(text) {
      await page.keyboard.type(text);
    },
    async setViewport(width, height) {
      await page.setViewport({ width, height, deviceScaleFactor: 1 });
    },
    async screenshot(path, { fullPage = false } = {}) {
      await page.screenshot({ path, type: 'png', fullPage });
    },
    async consoleErrors() {
      return [...errors];
    },
    // As the print dialog prints, on A4 unless the page's style sheet sizes
    // its pages; the style sheet's margins hold.
    async pdf(path) {
      await page.pdf({ path, format: 'A4', preferCSSPageSize: true });
    },
    async close() {
      if (closed) return;
      closed = true;
      await release();
    },
  };
}
