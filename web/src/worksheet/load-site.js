// The site loads the worksheet's code and styles as files of their own, the
// first time the worksheet opens (and keeps them for offline use).
export const loadWorksheet = () => import('./worksheet-view.js');
