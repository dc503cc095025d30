// Assertions whose failures are gathered and told together at the end of a
// check, so that one wrong table does not hide what the others show.
export function gathered() {
  const failures = [];
  return {
    check(fn) {
      try {
        fn();
      } catch (error) {
        failures.push(error);
      }
    },
    tell() {
      if (failures.length === 1) throw failures[0];
      if (failures.length) throw new AggregateError(failures, failures.map((error) => error.message).join('\n\n'));
    },
  };
}
