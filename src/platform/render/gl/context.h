#pragma once

namespace korvanta::inline render::gl {

/// An OpenGL ES 3.0 context that needs no display and has no picture of its own.
class OffscreenContext {
public:
    /// Throws a LaunchError when there is no OpenGL ES 3.0.
    OffscreenContext();

    void makeCurrent() const;

private:
    void* display;
    void* context = nullptr;
};

} // namespace korvanta::inline render::gl
