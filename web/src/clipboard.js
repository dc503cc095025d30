// Puts a text on the system clipboard as plain text, in place of whatever it
// held. Resolves to whether the clipboard took it.
export function copyPlainText(text) {
  // Called straight from the click handler, with nothing awaited first: Safari
  // refuses a write made outside the user's gesture.
  let written;
  try {
    written = navigator.clipboard?.writeText(text);
  } catch {
    written = undefined;
  }
  if (!written) return Promise.resolve(copyByCommand(text));
  return written.then(
    () => true,
    () => copyByCommand(text),
  );
}

// The older way, where the asynchronous API is missing (a page served over
// plain http is not a secure context) or refused.
function copyByCommand(text) {
  // Without this handler the command would copy the page's selection, HTML
  // included; with it the clipboard gets the text as plain text only.
  const putPlainText = (event) => {
    event.clipboardData.setData('text/plain', text);
    event.preventDefault();
  };
  document.addEventListener('copy', putPlainText);
  try {
    return document.execCommand('copy');
  } catch {
    return false;
  } finally {
    document.removeEventListener('copy', putPlainText);
  }
}
