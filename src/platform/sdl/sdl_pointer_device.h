#pragma once
#include <vector>

#include "platform/input/pointer_device.h"
#include "platform/sdl/sdl_window.h"

namespace atelier {

// The player's finger on the desktop: the window's left mouse button, in pixels of the game's view (origin
// bottom-left, clamped to the view). Everything the window reported since the last refresh counts for the
// new frame, so a click quicker than a frame still goes down and up. The window must outlive the device.
class SdlPointerDevice : public IPointerDevice, private WindowPointerListener {
  public:
    explicit SdlPointerDevice(SdlWindow& window);
    ~SdlPointerDevice() override;
    SdlPointerDevice(const SdlPointerDevice&) = delete;
    SdlPointerDevice& operator=(const SdlPointerDevice&) = delete;

    void refresh() override;
    const PointerFrame& current() const override { return frame_; }

  private:
    void onPointerEvent(const WindowPointerEvent& event) override;

    SdlWindow& window_;
    std::vector<WindowPointerEvent> pending_;
    PointerFrame frame_;
};

}  // namespace atelier
