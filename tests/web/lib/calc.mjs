// LibreOffice Calc pasting the X clipboard at A1, as a teacher would after
// copying a table: the cells it made of it, through calc-paste.py (its own
// soffice on $DISPLAY).
import { pasteInOffice } from './office.mjs';

// { cells: [[{ text, type }, ...], ...] }, row by row over the used area,
// type one of TEXT, VALUE, FORMULA, EMPTY; options as pasteInOffice takes them.
export const pasteIntoCalc = (options) => pasteInOffice('calc-paste.py', options);
