#pragma once
#include "platform/headless/egl_surfaceless_context.h"

namespace atelier {

// Mesa leaks a little each time its driver is unloaded (the last eglTerminate of a process, which is what
// SDL_Quit does), and LeakSanitizer then fails the test. Making one surfaceless context keeps the driver
// loaded for the rest of the test process, because that EGL display is never terminated.
inline void pinGlDriverForLeakChecks() {
    static const bool pinned = [] {
        EglSurfacelessContext::create(nullptr);
        return true;
    }();
    (void)pinned;
}

}  // namespace atelier
