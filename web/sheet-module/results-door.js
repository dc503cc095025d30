// The teacher's page's door (結果の集計), in the module's scope after
// shared-door.js: tallyResults on the module.

// The results pasted, read, marked again and tallied for the sheet the
// settings make (null: the sheet most results are of). Gives { status,
// sheet, numbers, rows: [{ name, mark, score, marks }], themes: [{ name,
// right, asked, share, weak }], slips: [{ hint, answers, questions }],
// average, highest, lowest, others, unread: [{ firstLine, name, why }], review (a
// new sheet's settings, numbered newNumber, or null), tsv, html }.
Module.tallyResults = (sheet, pasted, newNumber) => {
  const mixed = sheet ? writeForm(Object.assign({}, sheet, { names: '' })) : false;
  handIn([pasted]);
  const tally = jsonOf(_drill_tally_results(Boolean(sheet), mixed, Number(newNumber) || 0));
  tally.rows.forEach((row) => (row.marks = row.marks.map((mark) => Marks[mark])));
  return tally;
};
