// Calls `then` in a task after the next frame is painted; gives what cancels
// the call.
export function afterPaint(then) {
  let task = null;
  const frame = requestAnimationFrame(() => (task = setTimeout(then)));
  return () => {
    cancelAnimationFrame(frame);
    clearTimeout(task);
  };
}
