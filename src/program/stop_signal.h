#pragma once

namespace atelier {

// SIGTERM and SIGINT ask the run to stop at the end of its frame, so that the trace and the save are
// left whole instead of the process dying with its buffers. A second signal of the same kind ends the
// process at once, as usual.
void installStopSignals();

// The signal that asked the run to stop, or 0.
int stopSignal();

}  // namespace atelier
