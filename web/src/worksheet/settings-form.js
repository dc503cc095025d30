// The worksheet's settings as fields: the title, a count per theme (the
// bank's seven, then the six of figures), the order,
// the versions or the pupils' names, the sheet number, and whether the key
// gives each answer's working. The fields hold
// what the teacher typed, as typed; the core reads it and says, field by
// field, what is allowed where a field breaks a rule. Each message sits under
// its field and describes it for a screen reader.
import { element } from './dom.js';

const countId = (theme) => `Count${theme + 1}`;

// A text field with its label and the element for its problem.
function field(id, label, control) {
  const problem = element('p', { id: `${id}Problem`, className: 'problem' });
  control.id = id;
  control.setAttribute('aria-describedby', problem.id);
  return {
    control,
    problem,
    row: element('div', { className: 'field' }, element('label', { htmlFor: id }, label), control, problem),
  };
}

const textInput = (properties = {}) =>
  element('input', { type: 'text', autocomplete: 'off', spellcheck: false, ...properties });
// Counts and numbers are typed as text: the core reads full-width digits
// too, and tells a mistyped number apart from an empty field.
const numberInput = () => textInput({ inputMode: 'numeric', className: 'number' });

// Puts a field's own problem under it and marks it invalid for that or for a
// problem it shares with others; gives the field's control if marked.
function show({ control, problem }, message, shared) {
  problem.textContent = message ?? '';
  if (!message && !shared) {
    control.removeAttribute('aria-invalid');
    return null;
  }
  control.setAttribute('aria-invalid', 'true');
  return control;
}

export function buildSettingsForm(texts) {
  const title = field('SheetTitle', texts.titleLabel, textInput());
  // The bank's themes, then the figures'.
  const counts = [...texts.themeNames, ...texts.figureThemeNames].map((name, theme) =>
    field(countId(theme), name, numberInput()),
  );
  const composition = element('p', { id: 'CountsProblem', className: 'problem' });
  for (const count of counts) {
    count.control.setAttribute('aria-describedby', `${count.problem.id} ${composition.id}`);
  }
  const order = {
    theme: element('input', { type: 'radio', name: 'order', id: 'OrderTheme', value: 'theme' }),
    mixed: element('input', { type: 'radio', name: 'order', id: 'OrderMixed', value: 'mixed' }),
  };
  const versionCount = field('VersionCount', texts.versionCountLabel, numberInput());
  // The names stay in this field alone: no spell checker sends them anywhere,
  // and the browser keeps no history of them.
  const names = field('Names', texts.namesLabel, element('textarea', { rows: 5, autocomplete: 'off', spellcheck: false }));
  const sheetNumber = field('SheetNumber', texts.sheetNumberLabel, numberInput());
  const newNumber = element('button', { type: 'button', id: 'NewNumber' }, texts.newNumberButton);
  sheetNumber.row.append(newNumber);
  sheetNumber.row.classList.add('sheet-number');
  const working = element('input', { type: 'checkbox', id: 'WithWorking' });

  const choice = (input, label) => element('div', { className: 'choice' }, input, element('label', { htmlFor: input.id }, label));
  const root = element(
    'div',
    { className: 'sheet-settings' },
    title.row,
    element(
      'fieldset',
      { className: 'counts' },
      element('legend', {}, texts.countsLegend),
      ...counts.map((count) => count.row),
      composition,
    ),
    element(
      'fieldset',
      { className: 'order' },
      element('legend', {}, texts.orderLegend),
      choice(order.theme, texts.orderByTheme),
      choice(order.mixed, texts.orderMixed),
    ),
    versionCount.row,
    names.row,
    sheetNumber.row,
    choice(working, texts.workingChoice),
  );

  return {
    root,
    newNumber,

    // The settings as the core takes them: every field as typed.
    read() {
      return {
        title: title.control.value,
        counts: counts.map((count) => count.control.value),
        order: order.mixed.checked ? 'mixed' : 'theme',
        versionCount: versionCount.control.value,
        names: names.control.value,
        sheetNumber: sheetNumber.control.value,
        working: working.checked,
      };
    },

    write(settings) {
      title.control.value = settings.title;
      counts.forEach((count, theme) => (count.control.value = settings.counts[theme] ?? ''));
      order[settings.order === 'mixed' ? 'mixed' : 'theme'].checked = true;
      versionCount.control.value = settings.versionCount;
      names.control.value = settings.names;
      sheetNumber.control.value = settings.sheetNumber;
      working.checked = Boolean(settings.working);
    },

    setSheetNumber(number) {
      sheetNumber.control.value = number;
    },

    // Shows the core's problems (none: {}) and gives the first field that has one.
    showProblems(problems) {
      composition.textContent = problems.composition ?? '';
      const marked = [
        show(title, problems.title),
        ...counts.map((count, theme) => show(count, problems.counts?.[theme], problems.composition)),
        show(versionCount, problems.versionCount),
        show(names, problems.names),
        show(sheetNumber, problems.sheetNumber),
      ];
      return marked.find(Boolean) ?? null;
    },
  };
}
