/*
 * Makes an OpenGL 3.3 core context on a hidden 16 by 16 window and takes it down again. create()
 * fills the object step by step, so on an early return the destructor undoes just the steps
 * already recorded. The video subsystem, hints and GL attributes it touches are shared by the
 * whole process.
 */
#include "platform/headless/sdl_offscreen_context.h"

#include <SDL.h>

namespace atelier {

std::unique_ptr<SdlOffscreenContext> SdlOffscreenContext::create(std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message + ": " + SDL_GetError();
    };
    std::unique_ptr<SdlOffscreenContext> result(new SdlOffscreenContext());

    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // Start video on the offscreen driver for this use only; a later window still gets the driver the
        // user's environment asks for.
        const char* previous = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // Copied because changing the hint below may free the string SDL returned.
        const std::string saved = previous ? previous : "";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        const char* environment = SDL_getenv("SDL_VIDEODRIVER");
        // The reset falls back to the environment's value, so the old hint is put back only if it
        // differed.
        if (previous && saved != (environment ? environment : ""))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, saved.c_str());
        if (status != 0) {
            fail("SDL video with the offscreen driver failed to start");
            return nullptr;
        }
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {  // count our use of the running video
        fail("SDL video failed to start");
        return nullptr;
    }
    // Set after a successful start, so a failed one is not matched by a quit in the destructor.
    result->ownsVideo_ = true;

    // The attributes must be in place before the window is created, since SDL picks its pixel
    // format from them.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window =
        SDL_CreateWindow("Atelier offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        fail("hidden SDL window for offscreen GL failed");
        return nullptr;
    }
    result->window_ = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        fail("OpenGL 3.3 core context on the hidden SDL window failed");
        return nullptr;
    }
    result->context_ = context;
    if (!result->makeCurrent()) {
        fail("making the offscreen SDL GL context current failed");
        return nullptr;
    }
    return result;
}

SdlOffscreenContext::~SdlOffscreenContext() {
    if (context_) {
        // Unbinds our own context only; another one current on this thread stays current.
        if (SDL_GL_GetCurrentContext() == context_)
            SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // SDL_Quit ends all subsystems, so it waits until none is running.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

bool SdlOffscreenContext::makeCurrent() {
    return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), context_) == 0;
}

}  // namespace atelier
