// The themes' shares of right answers as a bar chart: one bar a theme, the
// weakest first as the table lists them, drawn as SVG so that it prints as
// lines, not pixels. The table beside it carries the same numbers for a
// screen reader, so the chart itself is hidden from one.
const Svg = 'http://www.w3.org/2000/svg';

const RowHeight = 24;
const LabelWidth = 220;
const BarWidth = 300;
const ShareWidth = 60;

function svg(tag, attributes, text) {
  const made = document.createElementNS(Svg, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
  if (text !== undefined) made.textContent = text;
  return made;
}

export function shareChart(themes, caption) {
  const width = LabelWidth + BarWidth + ShareWidth;
  const height = themes.length * RowHeight;
  const chart = svg('svg', {
    id: 'ThemeChart',
    class: 'results-chart',
    viewBox: `0 0 ${width} ${height}`,
    width,
    height,
    'aria-hidden': 'true',
  });
  chart.append(svg('title', {}, caption));
  themes.forEach((theme, row) => {
    const top = row * RowHeight;
    const middle = top + RowHeight / 2;
    const bar = theme.asked ? (BarWidth * theme.right) / theme.asked : 0;
    chart.append(
      svg('text', { x: LabelWidth - 8, y: middle, 'text-anchor': 'end', 'dominant-baseline': 'central' }, theme.name),
      svg('rect', { x: LabelWidth, y: top + 4, width: BarWidth, height: RowHeight - 8, class: 'results-bar-room' }),
      svg('rect', { x: LabelWidth, y: top + 4, width: bar, height: RowHeight - 8, class: theme.weak ? 'results-bar weak' : 'results-bar' }),
      svg('text', { x: width - 4, y: middle, 'text-anchor': 'end', 'dominant-baseline': 'central' }, theme.share),
    );
  });
  return chart;
}
