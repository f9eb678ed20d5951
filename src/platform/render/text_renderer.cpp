/*
 * Paints text into a white picture whose alpha holds the letters, and submits it as one quad.
 * `submit` starts with `card`, which goes through `block` and so brings `made` up to date with the
 * public fields; only then are the picture and the quad checked. Pictures are shared through a map
 * of weak pointers, which does not keep them alive itself.
 */
#include "platform/render/text_renderer.h"

#include "platform/render/draw_list.h"

#include <map>

namespace korvanta::inline render {

namespace {

constexpr float sharpestEm = 96, largestPicture = 1024; ///< Pixels.
constexpr float rim = 0.2f;                             ///< Ems.

void stamp(Bitmap& page, const Bitmap& run, Int2 corner) {
    // Clips the run to the page: a corner at x = -3 skips the run's first three columns, and a
    // corner at 90 on a page 100 wide takes only columns 0 to 9.
    const Int2 first = glm::max(-corner, Int2{0}), end = glm::min(run.size(), page.size() - corner);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x) {
            std::uint8_t& coverage = page.at(corner.x + x, corner.y + y).a;
            // The boxes of neighbouring runs may overlap. The greater coverage wins, so an empty
            // edge of one run does not wipe out letters of another.
            coverage = std::max(coverage, run.at(x, y).a);
        }
}

TexturePtr paintBlock(const TextBlock& block, float align) {
    const Vec2 ems = block.size() + 2 * rim;
    // A block 4 ems wide, rim included, gets the full 96 pixels per em; one 20 ems wide gets 1024
    // / 20 = 51.2.
    const float pixelsPerEm = std::min(sharpestEm, largestPicture / std::max(ems.x, ems.y));
    Bitmap page(Int2(glm::ceil(ems * pixelsPerEm)), {255, 255, 255, 0});
    float baseline = ems.y - rim - TextBlock::baseline;
    for (const TextLine& line : block.lines) {
        for (const TextRun& run : line.runs) {
            const RunPicture picture = paintRun(run, pixelsPerEm);
            // `align` shares out the room that a shorter line leaves: 0 puts all of it on the
            // right, 0.5 halves it, 1 puts it on the left.
            const Vec2 start{rim + (block.width - line.width) * align + run.x, baseline};
            stamp(page, picture.bitmap, Int2(glm::round(start * pixelsPerEm)) + picture.offset);
        }
        baseline -= TextBlock::lineHeight;
    }
    return std::make_shared<Texture>(Texture{std::move(page), TextureWrap::Clamp});
}

/// One picture for every renderer that shows the same words in the same way, such as the icon over each of a kind
/// of marker: painted, sent to the graphics library and kept once.
TexturePtr sharedPicture(const std::string& text, Font font, float align, const TextBlock& block) {
    using Key = std::tuple<std::string, Font, float>;
    static std::map<Key, std::weak_ptr<Texture>> painted;
    // The block is not part of the key, since it is laid out from the text and font alone.
    const Key key{text, font, align};
    if (const auto found = painted.find(key); found != painted.end())
        if (TexturePtr picture = found->second.lock()) return picture;
    std::erase_if(painted, [](const auto& kept) { return kept.second.expired(); });
    TexturePtr picture = paintBlock(block, align);
    painted[key] = picture;
    return picture;
}

} // namespace

TextRenderer::TextRenderer() {
    materials = {effectMaterial()};
    materials[0]->decal = true;
    castsShadow = false;
}

const TextBlock& TextRenderer::block() const {
    // Replacing `made` whole also empties its picture, so `submit` fetches one for the new
    // wording. A change of size, width or colour keeps it.
    if (made.text != text || made.font != font || made.align != anchor.x || made.block.lines.empty())
        made = {text, font, anchor.x, setText(text, font)};
    return made.block;
}

Rect TextRenderer::card() const {
    const Vec2 ems = block().size();
    const float em = ems.x * size > maxWidth ? maxWidth / ems.x : size;
    // A block of 4 by 1 ems, anchored at its middle with 1 metre to the em, reaches from (-2.2,
    // -0.7) to (2.2, 0.7).
    return {(-anchor * ems - rim) * em, ((1.f - anchor) * ems + rim) * em};
}

Bounds TextRenderer::bounds() const {
    if (text.empty()) return {};
    const Rect area = card();
    return Bounds{{area.min, 0}, {area.max, 0}}.transformed(object().matrix());
}

void TextRenderer::submit(DrawList& list, float /*distance*/) {
    const auto [low, high] = card();
    if (!made.picture) made.picture = sharedPicture(made.text, made.font, made.align, made.block);
    overrides.setTexture(property::texture, made.picture);

    const std::vector<Vec3> corners{{low, 0}, {low.x, high.y, 0}, {high, 0}, {high.x, low.y, 0}};
    if (!*quad || (*quad)->positions != corners || (*quad)->colors[0] != toRgba8(color))
        *quad = std::make_shared<Mesh>(Mesh{.positions = corners,
                                            .normals = std::vector(4, axis::back),
                                            .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                            .colors = std::vector(4, toRgba8(color)),
                                            .indices = {0, 1, 2, 0, 2, 3}});
    list.addMesh(*this, *quad);
}

} // namespace korvanta::inline render
