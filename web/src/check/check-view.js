// The pupils' marking page, 答え合わせ: one version of a worksheet opened on
// the pupil's own device, answered and marked there. Its address is the
// sheet's settings and the version (#check?…&version=B); without a version
// the page asks for the letter printed on the sheet, and without a sheet
// (#check alone, or a link that makes none) for the code printed on it. The
// sheets are made by the core from the settings alone, as the worksheet view
// makes them, so the pupil answers the very questions printed.
import '@generated/drill-gothic-worksheet.css';
import { CheckPrefix } from '../view-addresses.js';
import { checkAddressOf, readAddress, versionOf } from '../worksheet/address.js';
import { element } from '../worksheet/dom.js';
import { sheetCore } from '../worksheet/sheet-core.js';
import '../worksheet/worksheet.css';
import '../one-column-page.css';
import './check.css';
import { buildCheckSheet } from './check-sheet.js';

// A version as a pupil types it: full-width or lower case, or the whole mark.
const typedVersion = (typed) => versionOf(typed.normalize('NFKC').replace(/\s/gu, '').toUpperCase());

function entryForm({ id, label, hint, button, extra = [] }) {
  const input = element('input', {
    type: 'text',
    id,
    autocomplete: 'off',
    autocapitalize: 'characters',
    spellcheck: false,
    'aria-describedby': `${id}Hint ${id}Problem`,
  });
  const problem = element('p', { id: `${id}Problem`, className: 'problem' });
  const form = element(
    'form',
    { className: 'check-entry', hidden: true },
    element(
      'div',
      { className: 'field' },
      element('label', { htmlFor: id }, label),
      element('p', { id: `${id}Hint`, className: 'check-hint' }, hint, ...extra),
      element('div', { className: 'check-entry-row' }, input, element('button', { type: 'submit' }, button)),
      problem,
    ),
  );
  const refuse = (text) => {
    problem.textContent = text;
    input.setAttribute('aria-invalid', String(Boolean(text)));
  };
  return { form, input, refuse };
}

export async function createCheckView({ copyPlainText, beep }) {
  const core = await sheetCore();
  const texts = core.worksheetTexts();
  const check = texts.check;
  const heading = element('h2', { id: 'CheckHeading', tabIndex: -1 }, check.viewHeading);
  const code = entryForm({ id: 'CheckCode', label: check.codeLabel, hint: check.codeHint, button: check.openButton });
  const choices = element('span', { className: 'check-choices' });
  const version = entryForm({
    id: 'CheckVersion',
    label: check.versionLabel,
    hint: check.versionHint,
    button: check.openButton,
    extra: [element('br'), choices],
  });
  const sheet = element('section', { id: 'CheckSheet', hidden: true, 'aria-labelledby': 'CheckSheetHeading' });
  const root = element(
    'main',
    { id: 'Check', hidden: true, 'aria-labelledby': heading.id },
    element('div', { className: 'sheet-bar' }, heading, element('a', { id: 'CheckBackLink', href: '#' }, texts.backLink)),
    code.form,
    version.form,
    sheet,
  );
  document.body.append(root);
  const themes = texts.themeNames.length + texts.figureThemeNames.length;

  // The sheets last made, by the settings that made them.
  let made = { key: null, worksheet: null, settings: null };
  function makeSheets(given) {
    const settings = {
      title: given.title ?? '',
      counts: given.counts ?? [],
      order: given.order ?? 'theme',
      versionCount: given.versionCount ?? '',
      sheetNumber: given.sheetNumber ?? '',
      names: '',
    };
    const key = JSON.stringify(settings);
    if (made.key !== key) {
      const sheets = core.makeWorksheet(settings);
      made = { key, worksheet: sheets.ok ? sheets : null, settings: sheets.ok ? { ...settings, ...sheets.read } : null };
    }
    return made;
  }

  let focusOnShow = () => heading.focus();
  function showOnly(shown) {
    for (const part of [code.form, version.form, sheet]) part.hidden = part !== shown;
  }

  function askCode(problem = '') {
    showOnly(code.form);
    code.refuse(problem);
    focusOnShow = () => code.input.focus();
  }

  function askVersion(worksheet, problem = '') {
    showOnly(version.form);
    choices.textContent = check.versionChoicesLead + worksheet.versions.map(({ mark }) => versionOf(mark)).join('、');
    version.refuse(problem);
    focusOnShow = () => version.input.focus();
  }

  let shownAddress = null;
  function answer(settings, chosen) {
    const address = checkAddressOf(settings, versionOf(chosen.mark));
    showOnly(sheet);
    if (shownAddress !== address) {
      shownAddress = address;
      const built = buildCheckSheet({
        holder: sheet,
        sheet: { settings, version: made.worksheet.versions.indexOf(chosen) },
        version: chosen,
        address,
        core,
        texts,
        copyPlainText,
        beep,
      });
      focusOnShow = built.focusFirst;
    }
  }

  code.form.addEventListener('submit', (event) => {
    event.preventDefault();
    const read = core.readCheckCode(code.input.value);
    if (!read) return code.refuse(check.codeRefused);
    const { version: index, ...settings } = read;
    const { worksheet } = makeSheets(settings);
    if (!worksheet) return code.refuse(check.codeRefused);
    location.hash = checkAddressOf(settings, versionOf(worksheet.versions[index].mark));
  });
  version.form.addEventListener('submit', (event) => {
    event.preventDefault();
    const { worksheet, settings } = makeSheets(readAddress(location.hash, themes));
    const wanted = typedVersion(version.input.value);
    if (!worksheet?.versions.some(({ mark }) => versionOf(mark) === wanted)) return version.refuse(check.versionRefused);
    location.hash = checkAddressOf(settings, wanted);
  });

  function show(hash) {
    if (hash === CheckPrefix) return askCode();
    const given = readAddress(hash, themes);
    const { worksheet, settings } = makeSheets(given);
    if (!worksheet) return askCode(check.noSheet);
    if (given.version === undefined) return askVersion(worksheet);
    const chosen = worksheet.versions.find(({ mark }) => versionOf(mark) === typedVersion(given.version));
    if (!chosen) return askVersion(worksheet, check.versionRefused);
    answer(settings, chosen);
  }

  return {
    root,
    focus: () => focusOnShow(),

    // Shows what the address asks for; where the view is already shown
    // (a code or a version just entered), the focus goes to it.
    followAddress(hash) {
      show(hash);
      if (!root.hidden) focusOnShow();
    },
  };
}
