// Chromium's switches for this machine, whose network is closed: nothing in
// the browser may try to reach it. Shared by the checks and the benchmarks.
export const ClosedNetworkFlags = [
  '--no-sandbox',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  '--disable-features=Translate,MediaRouter,OptimizationHints',
];
