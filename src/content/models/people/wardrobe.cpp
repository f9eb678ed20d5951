/*
 * Runs a recipe on a new tailor and looks items up by slot and name in lists that are built once
 * and kept.
 */
#include "content/models/people/wardrobe.h"

namespace korvanta::content {

MeshPtr Wearable::mesh(Sex sex, Detail detail) const {
    Tailor tailor(sex, detail);
    cut(tailor.dye(Dye::Main));
    return tailor.finishPiece();
}

const std::vector<Wearable>& wardrobe(Slot slot) {
    // Must stay in the order of Slot, whose value is the index.
    static const std::array all{hairstyles(), beards(), tops(), trousers(), socks(), shoes(), glasses()};
    return all[std::size_t(slot)];
}

const Wearable& wearable(Slot slot, std::string_view name) {
    const auto found = std::ranges::find(wardrobe(slot), name, &Wearable::name);
    if (found == wardrobe(slot).end()) fail("nothing to wear that is called \"" + std::string(name) + '"');
    return *found;
}

} // namespace korvanta::content
