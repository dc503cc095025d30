// The fragments that open the page's views other than the drill: the
// worksheet, #print; the pupils' marking page, #check; the teacher's results
// page, #results; each alone or with settings after a question mark.
export const SheetPrefix = '#print';
export const CheckPrefix = '#check';
export const ResultsPrefix = '#results';

export const isAddressOf = (prefix, hash) => hash === prefix || hash.startsWith(`${prefix}?`);
