// Chromium (DevTools protocol) and Firefox (WebDriver BiDi) through Puppeteer,
// both headed on the display the check runs on, each with a fresh profile that
// Puppeteer makes and removes.
import puppeteer from 'puppeteer-core';
import { activateWindow } from './activate.mjs';
import { ClosedNetworkFlags } from './chromium-flags.mjs';
import { atExit, kill } from './exit.mjs';
import { localeEnvironment } from './locale.mjs';

const ChromiumFlags = [...ClosedNetworkFlags, '--window-position=0,0'];

function launchOptions(engine, { lang, width, height }) {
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

export async function openPuppeteerPage(engine, options) {
  const browser = await puppeteer.launch(launchOptions(engine, options));
  const child = browser.process();
  const forget = atExit(() => kill(child));
  const [page] = await browser.pages();
  if (engine === 'firefox') activateWindow(child.pid);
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
      if (!(key in PuppeteerKeys)) throw new Error(`no such key: ${key}`);
      await page.keyboard.press(PuppeteerKeys[key]);
    },
    async type(text) {
      await page.keyboard.type(text);
    },
    async setViewport(width, height) {
      await page.setViewport({ width, height, deviceScaleFactor: 1 });
    },
    async screenshot(path) {
      await page.screenshot({ path, type: 'png' });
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
      await browser.close().catch(() => kill(child));
      forget();
    },
  };
}
