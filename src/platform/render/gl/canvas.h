#pragma once

#include "platform/core/bitmap.h"

#include <GLES3/gl3.h>

#include <utility>

namespace korvanta::inline render::gl {

/// Owns one object of the graphics library, made on first use.
template <auto generate, auto release> class Name {
public:
    Name() = default;
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Name() {
        if (id) release(1, &id);
    }

    GLuint operator*() {
        if (!id) generate(1, &id);
        return id;
    }

private:
    GLuint id = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Somewhere to draw.
struct Target {
    GLuint framebuffer = 0;
    Int2 size;
};

/// Colour and depth in memory.
class Canvas {
public:
    /// Made anew when the size or the number of samples has changed. `texture`, if given, holds the colour.
    Target at(Int2 size, int samples = 0, GLuint texture = 0);
    Target current() { return {*framebuffer, extent}; }

private:
    FramebufferName framebuffer;
    RenderbufferName color, depth;
    Int2 extent;
    int sampleCount = 0;
};

/// Stretches one target's colour over another.
void copy(const Target& from, const Target& to);
Bitmap read(const Target& from);

} // namespace korvanta::inline render::gl
