#pragma once

class QWidget;

namespace plimsa {

// For the start-up benchmark: when PLIMSA_BENCH_START_NS holds the wall-clock time (in ns since
// the epoch) at which the benchmark started the process, prints the time to the window's first
// paint on stderr and ends the event loop. Does nothing otherwise.
void installFirstPaintProbe(QWidget* window);

}  // namespace plimsa
