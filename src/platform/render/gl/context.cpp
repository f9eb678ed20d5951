/*
 * Opens an OpenGL ES context through Mesa's surfaceless platform, so drawing works without a
 * window or a display server, and makes it current at once.
 */
#include "platform/render/gl/context.h"

#include "platform/core/fault.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace korvanta::inline render::gl {

OffscreenContext::OffscreenContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const EGLint wanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (display && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wanted);
    if (!context) throw LaunchError("no OpenGL ES 3.0 (packages libegl1, libgles2, libgl1-mesa-dri)");
    makeCurrent();
}

void OffscreenContext::makeCurrent() const {
    // The current context belongs to the calling thread, so this is needed again on a different
    // one.
    if (eglGetCurrentContext() != context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

} // namespace korvanta::inline render::gl
