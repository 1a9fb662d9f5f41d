#include "program/stop_signal.h"

#include <csignal>

namespace atelier {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    g_stopSignal = signal;
    // The next one of this kind is not caught: a run that does not stop can still be ended.
    std::signal(signal, SIG_DFL);
}

}  // namespace

void installStopSignals() {
    g_stopSignal = 0;
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
}

int stopSignal() {
    return g_stopSignal;
}

}  // namespace atelier
