// Resizes the page's viewport and waits until the page has laid itself out
// and drawn at the new size.
export async function resizeViewport(page, width, height) {
  await page.setViewport(width, height);
  await page.waitFor(
    (wantedWidth, wantedHeight) =>
      innerWidth === wantedWidth &&
      innerHeight === wantedHeight &&
      new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(() => drawn(true)))),
    width,
    height,
  );
}
