// Runs in the page: what the window shows, the mode button's caption, the
// question and the answer.
export const shown = () => ['Command1', 'Label1', 'Label2'].map((id) => document.getElementById(id).textContent);

// Runs in the page: the id of the focused element, or 'body' when the page's
// document itself has it (as when focus is in the browser's own controls).
export const focused = () =>
  document.activeElement && document.activeElement !== document.body ? document.activeElement.id : 'body';

// Where the focus is once it has come to the element of that id, or, if it
// never does within the wait, where it is then. The page may move the focus
// some time after the key that asks it to (once a view's module has loaded,
// once a sheet is laid out), so a check that looked at once would find it
// still where it was.
export async function focusReached(page, id) {
  await page.waitFor((wanted) => document.activeElement?.id === wanted, id).catch(() => {});
  return page.evaluate(focused);
}
