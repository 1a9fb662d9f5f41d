#pragma once
#include <memory>
#include <string>

#include "platform/headless/headless_gl_context.h"

namespace atelier {

// A GL context from Mesa's surfaceless EGL platform: needs no display server and no window.
class EglSurfacelessContext : public HeadlessGlContext {
  public:
    // None, with the reason in *error, when the platform or a 3.3 core context is not available.
    static std::unique_ptr<EglSurfacelessContext> create(std::string* error);
    ~EglSurfacelessContext() override;

    bool makeCurrent() override;
    const char* kind() const override { return "EGL surfaceless"; }

  private:
    EglSurfacelessContext() = default;
    void* display_ = nullptr;  // EGLDisplay
    void* context_ = nullptr;  // EGLContext
};

}  // namespace atelier
