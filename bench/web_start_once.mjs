// One start of a page in a fresh browser context (nothing cached), and its
// times: the moment it can pose a question, the main thread's CPU time until
// then, its first contentful paint and its load event.

// Runs in the page before its own scripts. The page's buttons wait disabled
// until its module has made the drill and wired them: from the moment the
// pose button is enabled, a click poses a question. That moment is marked.
function watchPoseButton() {
  new MutationObserver((changes, observer) => {
    if (changes.some(({ target }) => target.id === 'Command2' && !target.disabled)) {
      globalThis.poseReady = performance.now();
      performance.mark('pose-ready');
      observer.disconnect();
    }
  }).observe(document, { subtree: true, attributeFilter: ['disabled'] });
}

// The renderer's main thread's CPU time from navigation start to a mark,
// from the trace: thread time at the mark less that of the thread's first
// task of the navigation. Unlike the wall time it does not count the waits
// for a busy machine's other processes.
export function mainThreadCpuTo(events, markName) {
  const mark = events.find((event) => event.name === markName);
  const navigation = events.find((event) => event.name === 'navigationStart' && event.pid === mark.pid);
  const firstTask = events
    .filter(({ pid, tid, ph, ts }) => pid === mark.pid && tid === mark.tid && ph === 'X' && ts >= navigation.ts)
    .reduce((first, event) => (event.ts < first.ts ? event : first));
  return (mark.tts - firstTask.tts) / 1000;
}

// Times in ms. With check, also clicks the pose button and requires a
// question: a page that starts fast but cannot pose is not timed.
export async function startOnce(browser, url, { check }) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.setViewport({ width: 1024, height: 768 });
    await page.evaluateOnNewDocument(watchPoseButton);
    await page.tracing.start({ categories: ['toplevel', 'blink.user_timing'] });
    await page.goto(url, { waitUntil: 'load' });
    await page
      .waitForFunction(
        () => globalThis.poseReady !== undefined && performance.getEntriesByName('first-contentful-paint').length > 0,
        { timeout: 10_000 },
      )
      .catch((error) => {
        throw new Error(`${url} never got ready: ${errors.join('; ') || error.message}`);
      });
    const { traceEvents } = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
    const times = await page.evaluate(() => ({
      ready: globalThis.poseReady,
      paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
      load: performance.getEntriesByType('navigation')[0].loadEventStart,
    }));
    times.cpu = mainThreadCpuTo(traceEvents, 'pose-ready');
    if (check) {
      await page.click('#Command2');
      const question = await page.$eval('#Label1', (label) => label.textContent);
      if (!question) throw new Error(`${url}: a click on the pose button posed nothing`);
    }
    return times;
  } finally {
    await context.close();
  }
}
