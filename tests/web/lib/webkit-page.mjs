// WebKit through W3C WebDriver: WebKitWebDriver drives WebKitGTK's MiniBrowser,
// which in automation mode keeps no data between sessions. The page's language
// comes from the environment the driver hands on to the browser.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'node:net';
import WebDriver from 'webdriver';
import { atExit, kill } from './exit.mjs';
import { localeEnvironment } from './locale.mjs';
import { pollFor, sleep, waitUntil } from './wait.mjs';

const MiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebDriver's codes for the keys a check presses.
const Keys = { Tab: '\uE004', Enter: '\uE007', Space: '\uE00D', ArrowRight: '\uE014' };
// Keys pressed with a modifier held: [modifier, key].
const Chords = { 'Control+V': ['\uE009', 'v'] };

function freePort() {
  return new Promise((done, fail) => {
    const server = createServer().once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

// The driver alone, not yet the browser: generous all the same, as the machine
// may be busy with the other engines' checks.
const DriverSeconds = 30;

// A new window being mapped, then sized: seconds, on a busy machine more.
const ViewportSeconds = 20;

async function driverReady(port, driver) {
  await waitUntil(`WebKitWebDriver to answer on port ${port}`, DriverSeconds, () => {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${driver.exitCode}`);
    return fetch(`http://127.0.0.1:${port}/status`)
      .then((response) => response.ok)
      .catch(() => false);
  });
}

// The script of an asynchronous call: runs fn on the arguments and reports its
// (awaited) value, or the error it threw, to WebDriver's callback.
function asyncScript(fn) {
  return `const [args, done] = arguments;
Promise.resolve().then(() => (${fn.toString()})(...args)).then(
  (value) => done({ value: value === undefined ? null : value }),
  (error) => done({ error: String(error && error.stack || error) }));`;
}

// The browser's own settings folder, fresh for each session. Its toolbar is
// drawn small so the window narrows to a phone's width; the page inside is
// drawn by WebKit, not by GTK, and keeps its looks.
function settingsFolder() {
  const folder = mkdtempSync(join(tmpdir(), 'drill-webkit-'));
  mkdirSync(join(folder, 'gtk-3.0'));
  writeFileSync(
    join(folder, 'gtk-3.0', 'gtk.css'),
    'button, entry { min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; font-size: 1px; }\n',
  );
  return folder;
}

// How long a session may take to start, and how many starts are tried. A
// session starts in a few seconds; once, under load, the driver never
// answered the request for one.
const SessionStartMs = 45000;
const SessionStarts = 3;

// A driver with a session in its browser, and what ends them.
async function startSession(lang) {
  const port = await freePort();
  const config = settingsFolder();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    env: { ...process.env, ...localeEnvironment(lang), XDG_CONFIG_HOME: config },
    stdio: 'ignore',
    detached: true,
  });
  const stop = () => {
    kill(driver);
    rmSync(config, { recursive: true, force: true });
  };
  const forget = atExit(stop);
  let timer;
  try {
    await driverReady(port, driver);
    const session = WebDriver.newSession({
      hostname: '127.0.0.1',
      port,
      path: '/',
      logLevel: 'silent',
      connectionRetryCount: 0,
      capabilities: {
        browserName: 'MiniBrowser',
        'wdio:enforceWebDriverClassic': true,
        'webkitgtk:browserOptions': {
          binary: MiniBrowser,
          args: ['--automation'],
        },
      },
    });
    // Given up on, its request fails as the driver ends: nothing to report.
    session.catch(() => {});
    const late = new Promise((_, fail) => {
      timer = setTimeout(() => fail(new Error(`no WebKit session within ${SessionStartMs / 1000} s`)), SessionStartMs);
    });
    const client = await Promise.race([session, late]);
    await client.setTimeouts(undefined, 30000, 30000);
    return { driver, config, client, forget };
  } catch (error) {
    stop();
    forget();
    throw error;
  } finally {
    clearTimeout(timer);
  }
}

export async function openWebKitPage({ lang, width, height }) {
  let started;
  for (let attempt = 1; !started; ++attempt) {
    try {
      started = await startSession(lang);
    } catch (error) {
      if (attempt === SessionStarts) throw error;
      console.warn(`webkit: ${error.message}; starting again`);
    }
  }
  const { driver, config, client, forget } = started;

  const page = {
    engine: 'webkit',
    async goto(url) {
      await client.navigateTo(url);
    },
    async evaluate(fn, ...args) {
      const result = await client.executeAsyncScript(asyncScript(fn), [args]);
      if (result && 'error' in result) throw new Error(`in the page: ${result.error}`);
      return result.value;
    },
    async clickAt(x, y) {
      await client.performActions([
        {
          type: 'pointer',
          id: 'mouse',
          parameters: { pointerType: 'mouse' },
          actions: [
            { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 },
            { type: 'pointerDown', button: 0 },
            { type: 'pointerUp', button: 0 },
          ],
        },
      ]);
      await client.releaseActions();
    },
    async press(key) {
      if (!(key in Keys) && !(key in Chords)) throw new Error(`no such key: ${key}`);
      const [modifier, pressed] = Chords[key] ?? [null, Keys[key]];
      const held = modifier ? [modifier] : [];
      const actions = [
        ...held.map((value) => ({ type: 'keyDown', value })),
        { type: 'keyDown', value: pressed },
        { type: 'keyUp', value: pressed },
        ...held.map((value) => ({ type: 'keyUp', value })),
      ];
      await client.performActions([{ type: 'key', id: 'keyboard', actions }]);
      await client.releaseActions();
    },
    async type(text) {
      const actions = [...text].flatMap((character) => [
        { type: 'keyDown', value: character },
        { type: 'keyUp', value: character },
      ]);
      await client.performActions([{ type: 'key', id: 'keyboard', actions }]);
      await client.releaseActions();
    },
    // WebDriver sizes the window, not the viewport: size it, see how much the
    // browser's own frame takes, and size it again by that much more.
    async setViewport(viewportWidth, viewportHeight) {
      const sized = async () => {
        const rect = await client.getWindowRect();
        const inner = await page.evaluate(() => [innerWidth, innerHeight]);
        if (inner[0] === viewportWidth && inner[1] === viewportHeight) return true;
        const width = Math.round(rect.width + viewportWidth - inner[0]);
        const height = Math.round(rect.height + viewportHeight - inner[1]);
        // While the window is still being mapped or resized, its sizes and
        // the page's need not add up yet (the driver refuses what follows
        // from them): asked again a moment later, they do.
        if (inner[0] > 0 && inner[1] > 0 && width > 0 && height > 0) {
          await client.setWindowRect(0, 0, width, height);
        } else {
          await sleep(200);
        }
        return false;
      };
      if (await pollFor(ViewportSeconds, sized, 0)) return;
      const inner = await page.evaluate(() => [innerWidth, innerHeight]);
      if (inner[0] !== viewportWidth || inner[1] !== viewportHeight) {
        const wanted = `${viewportWidth} × ${viewportHeight}`;
        throw new Error(`WebKit's viewport is ${inner.join(' × ')}, not ${wanted}, after ${ViewportSeconds} s`);
      }
    },
    // WebDriver's screenshot is of the viewport alone, the root element's
    // too: for the whole page the viewport is made as tall as the page for
    // the moment.
    async screenshot(path, { fullPage = false } = {}) {
      const [width, height, pageHeight] = await page.evaluate(() => [innerWidth, innerHeight, document.documentElement.scrollHeight]);
      const taller = fullPage && pageHeight > height;
      if (taller) await page.setViewport(width, pageHeight);
      try {
        await writeFile(path, Buffer.from(await client.takeScreenshot(), 'base64'));
      } finally {
        if (taller) await page.setViewport(width, height);
      }
    },
    // W3C WebDriver's Print Page on A4 portrait, margins left to the page's
    // style sheet.
    async pdf(path) {
      const A4 = { width: 21.0, height: 29.7 };
      const pdf = await client.printPage('portrait', 1, false, A4.width, A4.height, 0, 0, 0, 0, false);
      await writeFile(path, Buffer.from(pdf, 'base64'));
    },
    // WebKitWebDriver passes on none of the page's console messages (nor
    // speaks WebDriver BiDi, which would): say so rather than report none.
    async consoleErrors() {
      throw new Error("WebKit's driver cannot report the page's console errors");
    },
    closed: false,
    async close() {
      if (page.closed) return;
      page.closed = true;
      await client.deleteSession().catch(() => {});
      kill(driver, 'SIGTERM');
      rmSync(config, { recursive: true, force: true });
      forget();
    },
  };
  await page.setViewport(width, height);
  return page;
}
