#pragma once
#include <memory>
#include <string>

#include "platform/headless/headless_gl_context.h"

namespace atelier {

// A GL context on a hidden SDL window, used headless when EGL surfaceless is not available. If SDL's video is
// not running yet it is started with the offscreen driver, which needs no display server.
class SdlOffscreenContext : public HeadlessGlContext {
  public:
    // None, with the reason in *error, when SDL video or a 3.3 core context can't be had.
    static std::unique_ptr<SdlOffscreenContext> create(std::string* error);
    ~SdlOffscreenContext() override;

    bool makeCurrent() override;
    const char* kind() const override { return "SDL offscreen"; }

  private:
    SdlOffscreenContext() = default;
    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    bool ownsVideo_ = false;
};

}  // namespace atelier
