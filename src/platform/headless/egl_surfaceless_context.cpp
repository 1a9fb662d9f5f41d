/*
 * Makes an OpenGL 3.3 core context through EGL with no window and no surface. Creation first gets
 * the shared display, starting it if needed, then checks that a context can be current without a
 * surface, picks a config, creates the context and makes it current on the calling thread. Each
 * step that fails ends the attempt with a reason in text. Contexts are owned one by one and
 * destroyed with their object, while the display stays initialised for the next one.
 */
#include "platform/headless/egl_surfaceless_context.h"

#include <cstring>
#include <mutex>

#ifndef EGL_NO_X11
#define EGL_NO_X11
#endif
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace atelier {
namespace {

// The surfaceless display is one per process and is kept initialised once made: eglInitialize and
// eglTerminate are not counted per user, and Mesa leaks a little and reloads its driver on every cycle.
std::mutex displayMutex;
// Read and written under displayMutex. It is set only after eglInitialize succeeds, so a failed
// attempt leaves it empty and the next call tries again.
EGLDisplay sharedDisplay = EGL_NO_DISPLAY;

// Looks for a whole word in a space-separated list. A plain strstr would also accept a longer name
// that merely contains the wanted one, such as "EGL_KHR_surfaceless_context" with a suffix.
bool hasExtension(const char* list, const char* name) {
    // eglQueryString returns null on failure, which counts here as an empty list.
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    // A rejected match moves the search on by one character, since the exact name may still follow
    // a longer one.
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
        // The start of the list is tested first, so the character before it is never read.
        const bool startsWord = at == list || at[-1] == ' ';
        const bool endsWord = at[length] == '\0' || at[length] == ' ';
        if (startsWord && endsWord) return true;
    }
    return false;
}

// eglGetError also resets the stored error, so call this once, directly after the EGL call that
// failed; another EGL call in between would replace the code.
std::string eglErrorText() {
    const EGLint error = eglGetError();
    switch (error) {
        case EGL_SUCCESS:
            return "no EGL error";
        case EGL_NOT_INITIALIZED:
            return "EGL_NOT_INITIALIZED";
        case EGL_BAD_ACCESS:
            return "EGL_BAD_ACCESS";
        case EGL_BAD_ALLOC:
            return "EGL_BAD_ALLOC";
        case EGL_BAD_ATTRIBUTE:
            return "EGL_BAD_ATTRIBUTE";
        case EGL_BAD_CONFIG:
            return "EGL_BAD_CONFIG";
        case EGL_BAD_CONTEXT:
            return "EGL_BAD_CONTEXT";
        case EGL_BAD_DISPLAY:
            return "EGL_BAD_DISPLAY";
        case EGL_BAD_MATCH:
            return "EGL_BAD_MATCH";
        case EGL_BAD_PARAMETER:
            return "EGL_BAD_PARAMETER";
        default:
            return "EGL error " + std::to_string(error);
    }
}

// Writes the reason to *error without a null check, so the caller must pass a string. The lock is
// held through initialisation, so two threads cannot both start the display.
EGLDisplay acquireDisplay(std::string* error) {
    std::lock_guard lock(displayMutex);
    if (sharedDisplay != EGL_NO_DISPLAY) return sharedDisplay;
    // Asking with EGL_NO_DISPLAY gives the client extensions, which can be read before any display
    // exists.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        *error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless missing)";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        *error = "eglGetPlatformDisplay(surfaceless) failed: " + eglErrorText();
        return EGL_NO_DISPLAY;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        *error = "eglInitialize failed: " + eglErrorText();
        return EGL_NO_DISPLAY;
    }
    sharedDisplay = display;
    return display;
}

}  // namespace

std::unique_ptr<EglSurfacelessContext> EglSurfacelessContext::create(std::string* error) {
    std::string reason;
    EGLDisplay display = acquireDisplay(&reason);
    if (display == EGL_NO_DISPLAY) {
        if (error) *error = reason;
        return nullptr;
    }
    auto fail = [&](const std::string& message) -> std::unique_ptr<EglSurfacelessContext> {
        if (error) *error = message;
        return nullptr;
    };

    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!hasExtension(extensions, "EGL_KHR_surfaceless_context")) {
        return fail("EGL display can't make a context current without a surface");
    }
    // The bound API is per thread and starts as OpenGL ES, so this must come before
    // eglCreateContext for the attributes below to mean desktop OpenGL.
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("eglBindAPI(OpenGL) failed: " + eglErrorText());

    // Rendering goes to framebuffer objects, so the config needs no surface type of its own.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       0,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // eglChooseConfig can succeed with no match, hence the test of the count; the message then
    // ends in "no EGL error".
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount < 1) {
        return fail("no EGL config for desktop OpenGL: " + eglErrorText());
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return fail("eglCreateContext(OpenGL 3.3 core) failed: " + eglErrorText());

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<EglSurfacelessContext> result(new EglSurfacelessContext());
    // Both handles are stored before makeCurrent, which uses them and whose failure leaves the
    // clean-up to the destructor.
    result->display_ = display;
    result->context_ = context;
    if (!result->makeCurrent()) {
        const std::string message = "eglMakeCurrent without a surface failed: " + eglErrorText();
        if (error) *error = message;
        return nullptr;  // the destructor releases the context
    }
    return result;
}

EglSurfacelessContext::~EglSurfacelessContext() {
    if (context_) {
        // EGL puts off destroying a context that is still current, so it is released from this
        // thread first. Another context that is current here is left alone.
        if (eglGetCurrentContext() == context_) {
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        eglDestroyContext(display_, context_);
    }
}

bool EglSurfacelessContext::makeCurrent() {
    // Skips the driver call when this thread already has the context, which makes calling this
    // before every use cheap.
    if (eglGetCurrentContext() == context_) return true;
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

}  // namespace atelier
