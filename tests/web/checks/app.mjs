// The site installs as an app. In every engine its head links a manifest, a
// favicon and an Apple touch icon that load, and the manifest names the app in
// Japanese, opens it standalone and gives icons of 192 and 512 pixels that
// load. Only Chromium says whether a site is installable, through the DevTools
// protocol: there the manifest must parse without errors and installability
// meet no error.
import { serve } from '../lib/serve.mjs';

// The size of the picture at url once decoded, or the reason it is none.
function pictureSize(url) {
  const picture = new Image();
  picture.src = url;
  return picture.decode().then(
    () => [picture.naturalWidth, picture.naturalHeight],
    (error) => `${url} does not load: ${error}`,
  );
}

async function installable(page, manifestUrl, assert) {
  const { installabilityErrors } = await page.cdp('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'Chromium finds the site installable');
  const { url, errors } = await page.cdp('Page.getAppManifest');
  assert.equal(url, manifestUrl, 'Chromium reads the linked manifest');
  assert.deepEqual(errors, [], 'Chromium parses the manifest without errors');
}

export default async function (ctx) {
  const { assert } = ctx;
  const server = await serve(ctx.site.dir);
  try {
    const page = await ctx.openPage({ installable: true });
    await page.goto(server.url);
    const links = await page.evaluate(() =>
      Object.fromEntries(
        ['manifest', 'icon', 'apple-touch-icon'].map((rel) => {
          const link = document.querySelector(`link[rel~="${rel}"]`);
          return [rel, link?.href ?? null];
        }),
      ),
    );
    for (const [rel, href] of Object.entries(links)) assert.ok(href, `the site links its ${rel}`);
    for (const rel of ['icon', 'apple-touch-icon']) {
      const size = await page.evaluate(pictureSize, links[rel]);
      assert.ok(Array.isArray(size), `the ${rel}: ${size}`);
    }

    // Chromium first, so a manifest it cannot read fails with its parser's words.
    if (ctx.engine === 'chromium') await installable(page, links.manifest, assert);
    else ctx.note(`installability: ${ctx.engine} offers no view of it; Chromium's DevTools protocol checks it`);

    const manifest = await page.evaluate(async (url) => {
      const response = await fetch(url);
      return { status: response.status, text: await response.text() };
    }, links.manifest);
    assert.equal(manifest.status, 200, 'the manifest loads');
    const { name, lang, display, icons = [] } = JSON.parse(manifest.text);
    const expected = { name: '多角形の内角・外角', lang: 'ja', display: 'standalone' };
    assert.deepEqual({ name, lang, display }, expected, "the manifest's name, language and display");
    for (const side of [192, 512]) {
      const icon = icons.find((entry) => entry.sizes?.split(/\s+/).includes(`${side}x${side}`));
      assert.ok(icon, `the manifest gives an icon of ${side} × ${side}`);
      const size = await page.evaluate(pictureSize, new URL(icon.src, links.manifest).href);
      assert.deepEqual(size, [side, side], `the ${side}-pixel icon loads at its size`);
    }
  } finally {
    await server.close();
  }
}
