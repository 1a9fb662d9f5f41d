#pragma once
#include <optional>

#include "platform/haptics/haptic_device.h"
#include "platform/render/draw_list.h"
#include "platform/time/frame_clock.h"
#include "platform/trace/trace_sink.h"

namespace atelier {

// Passes haptic requests to the device, writes each to the trace as {"type":"@haptic","kind":"LightImpact"}
// and remembers the last one for the pulse indicator, the desktop stand-in for a buzz in the hand.
class HapticService {
  public:
    HapticService(const FrameClock& clock, TraceSink& trace) : clock_(clock), trace_(trace) {}
    HapticService(const HapticService&) = delete;
    HapticService& operator=(const HapticService&) = delete;

    // The device must outlive its use; none drops the requests (they are still traced).
    void setDevice(IHapticDevice* device) { device_ = device; }
    void request(HapticKind kind);

    // How strongly the indicator shows now: 1 right after a request, fading to 0 within a fraction of a
    // second. Heavier kinds show stronger and a little longer.
    float pulseStrength() const;
    std::optional<HapticKind> lastKind() const { return last_; }
    // A small dot in the bottom-right corner of the 720 x 1280 canvas while a pulse shows.
    void drawPulse(DrawList& overlay) const;

    static constexpr double kPulseSeconds = 0.18;

  private:
    const FrameClock& clock_;
    TraceSink& trace_;
    IHapticDevice* device_ = nullptr;
    std::optional<HapticKind> last_;
    double lastAt_ = -1.0;
};

}  // namespace atelier
