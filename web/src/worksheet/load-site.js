// The site loads the worksheet's code and styles, and the marking page's with
// them, as files of their own, the first time either view opens (and keeps
// them for offline use).
export const loadWorksheet = () => import('./sheet-views.js');
