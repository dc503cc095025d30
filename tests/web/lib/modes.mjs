// The modes as the teacher sees them: the mode button's caption for each, and
// the entries of the bank each one draws from (the last, random mode: all).
export const RandomMode = 8;

export function modeCaption(mode) {
  return mode === RandomMode ? 'モード【ランダム】' : `モード【${mode}】(最大7)`;
}

export const ModeEntries = [
  [0, 15],
  [16, 32],
  [33, 49],
  [50, 65],
  [66, 82],
  [83, 99],
  [100, 117],
  [0, 117],
];
