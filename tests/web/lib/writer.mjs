// LibreOffice Writer pasting the X clipboard, as a teacher would after a copy:
// what it made of it, through writer-paste.py (its own soffice on $DISPLAY).
import { pasteInOffice } from './office.mjs';

// { graphics, text, graphicSizes: [[widthMm, heightMm], ...], graphicTypes };
// options as pasteInOffice takes them.
export const pasteIntoWriter = (options) => pasteInOffice('writer-paste.py', options);
