// Run in the page: a clipboard that refuses every write, through both the
// asynchronous API and execCommand, and the page's own clipboard back again.
export function refuseClipboard() {
  Object.defineProperty(navigator.clipboard, 'writeText', {
    configurable: true,
    value: () => Promise.reject(new DOMException('The test refuses the clipboard.', 'NotAllowedError')),
  });
  Object.defineProperty(document, 'execCommand', { configurable: true, value: () => false });
}

export function giveClipboardBack() {
  delete navigator.clipboard.writeText;
  delete document.execCommand;
}
