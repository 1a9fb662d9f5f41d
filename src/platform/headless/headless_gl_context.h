#pragma once

namespace atelier {

// A GL 3.3 core context with no window to show it in; everything is drawn into framebuffer objects.
class HeadlessGlContext {
  public:
    virtual ~HeadlessGlContext() = default;
    // Makes the context current on the calling thread; false if the driver refuses.
    virtual bool makeCurrent() = 0;
    // Which way the context was made, for logs and reports ("EGL surfaceless", "SDL offscreen").
    virtual const char* kind() const = 0;
};

}  // namespace atelier
