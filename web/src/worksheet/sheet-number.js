// A sheet number drawn at random from those allowed: a new sheet's, and a
// review sheet's.
export function drawSheetNumber({ minSheetNumber, maxSheetNumber }) {
  const [bits] = crypto.getRandomValues(new Uint32Array(1));
  return String(minSheetNumber + (bits % (maxSheetNumber - minSheetNumber + 1)));
}
