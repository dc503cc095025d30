// The worksheet's settings in the address fragment, so that a bookmark or a
// link sent to a colleague makes the same sheets:
//   #print?title=…&counts=2,2,2,2,2,2,2,0,0,0,0,0,0&order=theme&versions=1&number=4821
// (the bank's seven themes, then the figures' six; an older address has
// the seven alone, or the first three figure themes' too), and `&working=1` at the end where the key gives the
// working, so that every address made before there was working reads as it did.
// The pupils' page of the same sheets, 答え合わせ, has an address of the
// same settings under #check, the working aside, and the version a pupil
// answers, as its mark ends: `&version=B`; the teacher's results page, the
// same settings under #results.
// The numbers are written as the core read them (full-width digits as ASCII
// ones), the title as typed, percent-encoded; an address written with
// full-width digits still reads. The pupils' names are never written here:
// they stay in the page.
import { CheckPrefix, ResultsPrefix, SheetPrefix } from '../view-addresses.js';

const decode = (text) => {
  try {
    return decodeURIComponent(text);
  } catch {
    return undefined;
  }
};

// The settings the fragment gives; those it lacks (or garbles) are left out.
// Its counts come one for each of the `themes`: an address made before there
// were figures gives the bank's seven alone, and asks for no figures; one
// made before the later figure themes asks for none of them.
export function readAddress(hash, themes) {
  const split = hash.indexOf('?');
  const query = split < 0 ? '' : hash.slice(split + 1);
  const given = {};
  for (const pair of query.split('&')) {
    const split = pair.indexOf('=');
    if (split < 0) continue;
    const [key, raw] = [pair.slice(0, split), pair.slice(split + 1)];
    const value = decode(raw);
    if (value === undefined) continue;
    if (key === 'title') given.title = value;
    else if (key === 'counts') {
      const counts = raw.split(',').map(decode);
      if (!counts.includes(undefined)) given.counts = Array.from({ length: themes }, (_, theme) => counts[theme] ?? '0');
    } else if (key === 'order' && (value === 'theme' || value === 'mixed')) given.order = value;
    else if (key === 'versions') given.versionCount = value;
    else if (key === 'number') given.sheetNumber = value;
    else if (key === 'working' && (value === '1' || value === '0')) given.working = value === '1';
    else if (key === 'version') given.version = value;
  }
  return given;
}

const encode = encodeURIComponent;
const numbersQuery = ({ counts, order, versionCount, sheetNumber }) =>
  `counts=${counts.map(encode).join(',')}&order=${order}&versions=${encode(versionCount)}&number=${encode(sheetNumber)}`;

// A version as its mark ends: "4821-B" gives "B", "4821-27" gives "27".
export const versionOf = (mark) => mark.slice(mark.lastIndexOf('-') + 1);

export const addressOf = (settings) =>
  `${SheetPrefix}?title=${encode(settings.title)}&${numbersQuery(settings)}` + (settings.working ? '&working=1' : '');

// The pupils' address of the sheets, and of one version where given (its
// mark's last part, "B" or "27"). A sheet opened by its code has no title.
export const checkAddressOf = (settings, version) =>
  `${CheckPrefix}?${settings.title ? `title=${encode(settings.title)}&` : ''}${numbersQuery(settings)}` +
  (version ? `&version=${encode(version)}` : '');

// The teacher's results page of the sheets: their title and settings, no names.
export const resultsAddressOf = (settings) => `${ResultsPrefix}?title=${encode(settings.title)}&${numbersQuery(settings)}`;
