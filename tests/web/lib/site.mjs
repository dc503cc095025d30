// Opens the built site in a fresh browser, as a teacher opens its address, and
// waits until the form can be used.
import { serve } from './serve.mjs';

export async function openSite(ctx, options) {
  const server = await serve(ctx.site.dir);
  process.once('exit', () => server.close());
  const page = await ctx.openPage(options);
  await page.goto(server.url);
  await formReady(page);
  return page;
}

// The buttons answer once the page's module has run to its end, which its
// load event does not wait for: the page keeps them disabled until then. The
// fonts are waited for as well, so what a check measures is what the teacher
// sees.
export async function formReady(page) {
  await page.waitFor(() => document.readyState === 'complete');
  await page.evaluate(() => document.fonts.ready.then(() => true));
  await page.waitFor(() => !document.querySelector('#Form1 button:disabled'));
}

// Whether the site's service worker has taken over the page, opened from the
// server at url: after its install, or at the latest from the next load.
export async function serviceWorkerControls(page, url) {
  const takeOver = () =>
    page.waitFor(() =>
      'serviceWorker' in navigator &&
      Promise.race([navigator.serviceWorker.ready, new Promise((later) => setTimeout(later, 500))]).then(
        (registration) => Boolean(registration?.active && navigator.serviceWorker.controller),
      ),
    );
  return takeOver().catch(() => page.goto(url).then(takeOver)).catch(() => false);
}

// The form's controls as the design sees them: each rectangle relative to the
// form and divided by the form's scale, with what a check compares.
export function describeForm(designWidth) {
  const form = document.getElementById('Form1');
  const origin = form.getBoundingClientRect();
  const scale = origin.width / designWidth;
  const controls = [...form.children].map((element) => {
    const rect = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    return {
      name: element.id,
      tag: element.tagName.toLowerCase(),
      rect: {
        x: (rect.left - origin.left) / scale,
        y: (rect.top - origin.top) / scale,
        width: rect.width / scale,
        height: rect.height / scale,
      },
      caption: element.textContent,
      background: style.backgroundColor,
      textAlign: style.textAlign,
      picture:
        element instanceof HTMLImageElement
          ? { complete: element.complete, naturalWidth: element.naturalWidth }
          : null,
    };
  });
  return {
    title: document.title,
    scale,
    form: {
      x: origin.left,
      y: origin.top,
      width: origin.width,
      height: origin.height,
      background: getComputedStyle(form).backgroundColor,
    },
    controls,
  };
}
