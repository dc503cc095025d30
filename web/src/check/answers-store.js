// A pupil's answers to one version, kept in the tab's session storage under
// the version's address: a reload keeps them, closing the tab forgets them,
// and they never leave the device. Where storage is refused (a private
// window's quota, a locked-down browser) the page works on without it.
const Key = (address) => `drill-check:${address}`;

export function loadAnswers(address) {
  try {
    const kept = JSON.parse(sessionStorage.getItem(Key(address)) ?? 'null');
    if (kept && Array.isArray(kept.answers) && kept.answers.every((answer) => typeof answer === 'string')) {
      return { answers: kept.answers, name: String(kept.name ?? ''), marked: Boolean(kept.marked) };
    }
  } catch {
    // Nothing kept, or nothing readable: a fresh start.
  }
  return null;
}

export function saveAnswers(address, kept) {
  try {
    sessionStorage.setItem(Key(address), JSON.stringify(kept));
  } catch {
    // Not kept: the answers stay on the page until it closes.
  }
}
