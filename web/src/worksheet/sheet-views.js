// The views the worksheet's code brings, loaded together the first time
// either opens: the worksheet, and the pupils' marking page, 答え合わせ.
export { createCheckView } from '../check/check-view.js';
export { createWorksheetView } from './worksheet-view.js';
