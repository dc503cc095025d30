// The pupils' page's door (答え合わせ), in the module's scope after
// shared-door.js: markVersion, scoreText, versionResult and readCheckCode on
// the module.

// Each answer typed to a version of the sheets the settings make, marked:
// { mark, slip }, the slip the hint its wrong answer gives, or ''.
Module.markVersion = (settings, version, typed) => {
  const mixed = writeForm(settings);
  handIn(typed);
  const marked = jsonOf(_drill_mark_version(mixed, version, typed.length));
  return marked.map(([mark, slip]) => ({ mark: Marks[mark], slip }));
};

// 「20問中17問正解」.
Module.scoreText = (questions, right) => handed(_drill_score_text(questions, right));

// The result a pupil copies of a version: every answer marked again, with
// what was typed and the version's code, for the teacher's tally.
Module.versionResult = (settings, version, name, typed) => {
  const mixed = writeForm(settings);
  handIn([name, ...typed]);
  return handed(_drill_version_result(mixed, version));
};

// The sheet a typed code names, as the address writes it, and its version; null for none.
Module.readCheckCode = (typed) => {
  handIn([typed]);
  return jsonOf(_drill_read_check_code());
};
