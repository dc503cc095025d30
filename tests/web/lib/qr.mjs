// Reads a printed QR code back as a tablet's camera would: the corner of a
// PDF page rendered by poppler-utils at print resolution, decoded by jsQR.
import { execFileSync } from 'node:child_process';
import jsQR from 'jsqr';

const Dpi = 300;
const dots = (mm) => Math.round((mm / 25.4) * Dpi);

// A binary PPM (P6) as RGBA pixels, as jsQR takes them.
function rgbaOf(ppm) {
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 64).toString('latin1'));
  if (!header) throw new Error('pdftoppm gave no binary PPM');
  const [whole, width, height] = header;
  const pixels = ppm.subarray(whole.length);
  const rgba = new Uint8ClampedArray(width * height * 4);
  for (let at = 0; at < width * height; at++) {
    rgba.set(pixels.subarray(at * 3, at * 3 + 3), at * 4);
    rgba[at * 4 + 3] = 255;
  }
  return { rgba, width: Number(width), height: Number(height) };
}

// The text of the QR code in the given area of a page (numbered from 1), in
// millimetres from its top left corner; null where none is read.
export function readQrCode(pdfPath, pageNumber, { left, top, width, height }) {
  const page = String(pageNumber);
  const ppm = execFileSync(
    'pdftoppm',
    ['-r', String(Dpi), '-f', page, '-l', page, '-x', String(dots(left)), '-y', String(dots(top)),
      '-W', String(dots(width)), '-H', String(dots(height)), pdfPath],
    { maxBuffer: 64 << 20 },
  );
  const { rgba, width: across, height: down } = rgbaOf(ppm);
  return jsQR(rgba, across, down)?.data ?? null;
}
