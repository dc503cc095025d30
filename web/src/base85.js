// Bytes as text of 85 characters, five for every four bytes: the single
// file's packed worksheet, a twelfth smaller than in base64. The characters
// are printable ASCII that HTML text takes as it stands: no '&' or '<' (nor
// '>', quotes, backslash or backquote), so the template needs no escapes.
const Digits = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%()*+-./:;=?@[]^_{|}';

// Four bytes, read as one big-endian number, become five digits, the most
// significant first; a last group of one to three bytes becomes one digit
// more than it has bytes, as the group zero-filled would begin.
export function encode(bytes) {
  let text = '';
  for (let at = 0; at < bytes.length; at += 4) {
    const count = Math.min(4, bytes.length - at);
    let value = 0;
    for (let i = 0; i < 4; i++) value = value * 256 + (i < count ? bytes[at + i] : 0);
    const digits = [];
    for (let i = 0; i < 5; i++, value = Math.floor(value / 85)) digits.unshift(Digits[value % 85]);
    text += digits.slice(0, count + 1).join('');
  }
  return text;
}

const DigitValues = new Map([...Digits].map((digit, value) => [digit, value]));

// The bytes back; a short last group is filled with the highest digit, which
// rounds it up to the bytes it was cut from.
export function decode(text) {
  const bytes = new Uint8Array(Math.floor(text.length / 5) * 4 + Math.max(0, (text.length % 5) - 1));
  for (let at = 0, out = 0; at < text.length; at += 5, out += 4) {
    const count = Math.min(5, text.length - at);
    let value = 0;
    for (let i = 0; i < 5; i++) {
      const digit = i < count ? DigitValues.get(text[at + i]) : 84;
      if (digit === undefined) throw new Error(`not a digit of the packed worksheet: ${text[at + i]}`);
      value = value * 85 + digit;
    }
    for (let i = 3; i >= 0; i--, value = Math.floor(value / 256)) if (i < count - 1) bytes[out + i] = value % 256;
  }
  return bytes;
}
