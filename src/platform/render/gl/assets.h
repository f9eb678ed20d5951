#pragma once

#include "platform/render/gl/canvas.h"
#include "platform/render/texture.h"
#include "platform/render/vertex.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace korvanta::inline render::gl {

/// The graphics library's copy of each asset that has been drawn. A copy goes some time after its asset.
template <class Asset, class Copy> class Copies {
public:
    void dropUnused() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.asset.expired(); });
    }
    bool hasUnused() const {
        return std::ranges::any_of(entries, [](const auto& entry) { return entry.second.asset.expired(); });
    }
    std::size_t count() const { return entries.size(); }

protected:
    /// Calls `upload(copy)` first if the asset is new or has been edited.
    template <class Upload> Copy& fresh(const std::shared_ptr<Asset>& asset, Upload upload) {
        Entry& entry = entries[asset.get()];
        if (entry.asset.expired()) entry = {asset}; // Also when a new asset has the address of an old one.
        if (entry.revision != asset->revision) {
            upload(entry.copy);
            entry.revision = asset->revision;
        }
        return entry.copy;
    }

private:
    struct Entry {
        std::weak_ptr<Asset> asset;
        std::optional<unsigned> revision;
        Copy copy;
    };

    std::unordered_map<const Asset*, Entry> entries;
};

struct MeshCopy {
    VertexArrayName layout;
    BufferName vertices, indices;
    std::size_t indexCount = 0;
};

/// The meshes that have been drawn.
class Meshes : public Copies<Mesh, MeshCopy> {
public:
    /// Returns how many indices it has.
    std::size_t bind(const MeshPtr& mesh);
    /// For triangles that are drawn once, straight from memory.
    static void bindMemory(const Vertex* vertices);
};

struct TextureCopy {
    TextureName name;
    Canvas canvas;
    std::optional<std::pair<TextureWrap, TextureFilter>> sampling;
    bool hasMipmaps = false; ///< For the pixels last uploaded or drawn.
    bool drawnInto = false;  ///< Since its mipmaps were made.
};

/// The textures that have been drawn or drawn into.
class Textures : public Copies<Texture, TextureCopy> {
public:
    void bind(const TexturePtr& texture, int unit);
    Target targetOf(const TexturePtr& texture);
    void finishDrawing(const TexturePtr& texture);

private:
    TextureCopy& bound(const TexturePtr& texture);
};

} // namespace korvanta::inline render::gl
