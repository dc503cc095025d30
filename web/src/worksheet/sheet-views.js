// The views the worksheet's code brings, loaded together the first time any
// of them opens: the worksheet, the pupils' marking page, 答え合わせ, and the
// teacher's results page, 結果の集計.
export { createCheckView } from '../check/check-view.js';
export { createResultsView } from '../results/results-view.js';
export { createWorksheetView } from './worksheet-view.js';
