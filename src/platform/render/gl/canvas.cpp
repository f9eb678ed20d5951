/*
 * Keeps a framebuffer with its attachments at the size asked for, and moves colour between
 * framebuffers or back into memory.
 */
#include "platform/render/gl/canvas.h"

namespace korvanta::inline render::gl {

Target Canvas::at(Int2 size, int samples, GLuint texture) {
    // The texture is not compared, so a canvas has to be given the same one each time.
    if (size == extent && samples == sampleCount) return current();
    extent = size;
    sampleCount = samples;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
    attach(*depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (texture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    else
        attach(*color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    return current();
}

void copy(const Target& from, const Target& to) {
    // Blits obey the scissor as well, and it may still be set from an earlier draw.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    // A multisampled source can only be resolved at equal sizes, so stretching needs a source with
    // single samples.
    glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, 0, to.size.x, to.size.y, GL_COLOR_BUFFER_BIT,
                      from.size == to.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap read(const Target& from) {
    Bitmap pixels(from.size);
    glBindFramebuffer(GL_FRAMEBUFFER, from.framebuffer);
    if (!pixels.empty())
        glReadPixels(0, 0, from.size.x, from.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels().data());
    return pixels;
}

} // namespace korvanta::inline render::gl
