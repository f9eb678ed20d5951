#include "platform/render/gl/assets.h"

namespace korvanta::inline render::gl {

namespace {

/// `base` is an address in memory, or 0 for the bound buffer.
void describeVertices(std::uintptr_t base) {
    const auto describe = [&](GLuint location, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offset)); // NOLINT(performance-no-int-to-ptr)
    };
    describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(3, 3, GL_FLOAT, offsetof(Vertex, normal));
}

template <class T> void fill(GLenum kind, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

/// Half the size, at least one pixel, each pixel the mean of the two by two that it covers.
Bitmap halved(const Bitmap& source) {
    const Int2 from = source.size();
    Bitmap half(glm::max(from / 2, Int2{1}));
    for (int y = 0; y < half.size().y; ++y)
        for (int x = 0; x < half.size().x; ++x) {
            glm::uvec4 sum{0};
            for (const Int2& step : {Int2{0, 0}, Int2{1, 0}, Int2{0, 1}, Int2{1, 1}}) {
                const Rgba8 pixel =
                    source.at(std::min(2 * x + step.x, from.x - 1), std::min(2 * y + step.y, from.y - 1));
                sum += glm::uvec4(pixel.r, pixel.g, pixel.b, pixel.a);
            }
            sum = (sum + 2u) / 4u;
            half.at(x, y) = {static_cast<std::uint8_t>(sum.r), static_cast<std::uint8_t>(sum.g),
                             static_cast<std::uint8_t>(sum.b), static_cast<std::uint8_t>(sum.a)};
        }
    return half;
}

void upload(GLint level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size().x, bitmap.size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels().data());
}

/// The whole chain of smaller copies, made here: the graphics library's own way draws each level with a shader
/// that the software rasteriser first has to compile, a tenth of a second for a texture.
void uploadMipmaps(const Bitmap& bitmap) {
    Bitmap level = halved(bitmap);
    for (GLint number = 1;; ++number) {
        upload(number, level);
        if (level.size() == Int2{1, 1}) return;
        level = halved(level);
    }
}

/// `drawnInto` once a camera has drawn into the texture: its pixels are then on the graphics side only, so that only
/// the graphics library can make its chain.
void setSampling(const Texture& texture, TextureCopy& copy, bool drawnInto) {
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint close = texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = texture.filter == TextureFilter::Mipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, close);
    // Blending between two mipmaps would double the cost of every textured pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : close);
    if (!mipmapped || (copy.hasMipmaps && !drawnInto)) return;
    // A texture without pixels is one white texel, a whole chain in itself.
    if (drawnInto)
        glGenerateMipmap(GL_TEXTURE_2D);
    else if (!texture.bitmap.empty())
        uploadMipmaps(texture.bitmap);
    copy.hasMipmaps = true;
}

} // namespace

std::size_t Meshes::bind(const MeshPtr& mesh) {
    MeshCopy& found = fresh(mesh, [&](MeshCopy& copy) {
        glBindVertexArray(*copy.layout);
        fill(GL_ARRAY_BUFFER, *copy.vertices, verticesOf(*mesh));
        fill(GL_ELEMENT_ARRAY_BUFFER, *copy.indices, mesh->indices);
        describeVertices(0);
        copy.indexCount = mesh->indices.size();
        if (mesh->drawOnly) mesh->releaseVertices();
    });
    glBindVertexArray(*found.layout);
    return found.indexCount;
}

void Meshes::bindMemory(const Vertex* vertices) {
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    describeVertices(reinterpret_cast<std::uintptr_t>(vertices));
}

TextureCopy& Textures::bound(const TexturePtr& texture) {
    TextureCopy& found = fresh(texture, [&](TextureCopy& copy) {
        static const Bitmap white({1, 1}, {255, 255, 255, 255});
        glBindTexture(GL_TEXTURE_2D, *copy.name);
        upload(0, texture->bitmap.empty() ? white : texture->bitmap);
        copy.sampling.reset();
        copy.hasMipmaps = false;
        copy.drawnInto = false;
    });
    glBindTexture(GL_TEXTURE_2D, *found.name);
    if (const std::pair wanted(texture->wrap, texture->filter); std::exchange(found.sampling, wanted) != wanted)
        setSampling(*texture, found, std::exchange(found.drawnInto, false));
    return found;
}

void Textures::bind(const TexturePtr& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    bound(texture);
}

Target Textures::targetOf(const TexturePtr& texture) {
    TextureCopy& copy = bound(texture);
    return copy.canvas.at(glm::max(texture->size(), Int2{1}), 0, *copy.name);
}

void Textures::finishDrawing(const TexturePtr& texture) {
    if (texture->filter != TextureFilter::Mipmaps) return;
    TextureCopy& copy = bound(texture);
    copy.sampling.reset();
    copy.drawnInto = true;
}

} // namespace korvanta::inline render::gl
