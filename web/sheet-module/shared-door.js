// The JavaScript half of what the worksheet module's doors share, in the
// module's own scope: the texts the core hands out and the page hands in,
// and the worksheet's form written field by field. The doors' halves beside
// it (worksheet-door.js, check-door.js, results-door.js) follow it there.

// A text the core handed, its length in bytes known: decoded without first
// looking for its end a byte at a time.
const textDecoder = new TextDecoder();
const decodeText = (address, bytes) => textDecoder.decode(HEAPU8.subarray(address, address + bytes));
const handed = (address) => decodeText(address, _drill_handed_bytes());
const jsonOf = (address) => JSON.parse(handed(address));

const writeText = (typed, room) => {
  const text = String(typed ?? '');
  const bytes = lengthBytesUTF8(text) + 1;
  stringToUTF8(text, room(bytes), bytes);
};

// Writes the typed fields into the core's form; gives whether the order is
// mixed. Counts not given are empty: figure counts left empty are none.
const writeForm = ({ title, counts, order, sheetNumber, versionCount, names }) => {
  const allCounts = Array.from({ length: _drill_form_counts() }, (_, field) => counts[field]);
  [title, ...allCounts, sheetNumber, versionCount, names].forEach((typed, field) =>
    writeText(typed, (bytes) => _drill_form_field(field, bytes)),
  );
  return order === 'mixed';
};

// Texts the page hands in for one call, each in a slot of its own.
const handIn = (texts) =>
  texts.forEach((typed, slot) => writeText(String(typed), (bytes) => _drill_text_in(slot, bytes)));

// The core's marks by their number.
const Marks = ['right', 'wrong', 'unanswered'];

// Every fixed text of the three pages, the themes and the limits.
Module.worksheetTexts = () => jsonOf(_drill_worksheet_texts());
