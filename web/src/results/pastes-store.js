// What the teacher pasted for one sheet, kept in the tab's session storage:
// a reload keeps it, closing the tab forgets it, and it never leaves the
// device. Where storage is refused the page works on without it.
const Key = (sheet) => `drill-results:${sheet}`;

export function loadPastes(sheet) {
  try {
    const kept = JSON.parse(sessionStorage.getItem(Key(sheet)) ?? '[]');
    if (Array.isArray(kept) && kept.every((paste) => typeof paste === 'string')) return kept;
  } catch {
    // Nothing kept, or nothing readable: a fresh start.
  }
  return [];
}

export function savePastes(sheet, pastes) {
  try {
    if (pastes.length) sessionStorage.setItem(Key(sheet), JSON.stringify(pastes));
    else sessionStorage.removeItem(Key(sheet));
  } catch {
    // Not kept: the results stay on the page until it closes.
  }
}
