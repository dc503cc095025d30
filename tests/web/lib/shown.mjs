// Runs in the page: what the window shows, the mode button's caption, the
// question and the answer.
export const shown = () => ['Command1', 'Label1', 'Label2'].map((id) => document.getElementById(id).textContent);

// Runs in the page: the id of the focused element, or 'body' when the page's
// document itself has it (as when focus is in the browser's own controls).
export const focused = () =>
  document.activeElement && document.activeElement !== document.body ? document.activeElement.id : 'body';
