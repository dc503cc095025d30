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

// Puts a text on the clipboard with an HTML form of it beside, for a word
// processor that takes HTML. Resolves to 'html' where both went on, 'text'
// where the browser took the text alone, false where it took nothing.
//
// The copy command goes first here: it hands the HTML over as it is, where
// the asynchronous API has Chromium parse it under the page's
// Content-Security-Policy, which logs an error for every figure's size (a
// style attribute, the one size LibreOffice Writer reads in millimetres).
export function copyTextAndHtml(text, html) {
  if (copyByCommand(text, html)) return Promise.resolve('html');
  // As for the text alone: nothing awaited before the write.
  let written;
  try {
    const item = new ClipboardItem({
      'text/plain': new Blob([text], { type: 'text/plain' }),
      'text/html': new Blob([html], { type: 'text/html' }),
    });
    written = navigator.clipboard.write([item]);
  } catch {
    written = undefined;
  }
  const textAlone = () => copyPlainText(text).then((made) => made && 'text');
  if (!written) return textAlone();
  return written.then(() => 'html', textAlone);
}

// The older way, where the asynchronous API is missing (a page served over
// plain http is not a secure context) or refused.
function copyByCommand(text, html) {
  // Without this handler the command would copy the page's selection, HTML
  // included; with it the clipboard gets the text as plain text, and the
  // HTML given, if any.
  const putPlainText = (event) => {
    event.clipboardData.setData('text/plain', text);
    if (html) event.clipboardData.setData('text/html', html);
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
