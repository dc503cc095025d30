// The QR code of an address, as an SVG text that prints as a vector: one
// path of its dark modules inside the quiet zone of four modules the code
// needs around it. The encoding is the library's; low error correction keeps
// a long address's modules large enough for a tablet's camera at print size.
import { encode } from 'uqr';

const QuietZone = 4;

export function qrSvg(text) {
  const { size, data } = encode(text, { ecc: 'L', border: QuietZone });
  let path = '';
  data.forEach((row, y) => {
    for (let x = 0; x < size; ) {
      if (!row[x]) {
        x++;
        continue;
      }
      const start = x;
      while (x < size && row[x]) x++;
      path += `M${start} ${y}h${x - start}v1h${start - x}z`;
    }
  });
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${size} ${size}" shape-rendering="crispEdges">` +
    `<rect width="${size}" height="${size}" fill="#fff"/><path d="${path}"/></svg>`
  );
}
