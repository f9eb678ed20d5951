#pragma once

#include "content/models/people/body.h"

namespace korvanta::content {

enum class Slot { Hair, Beard, Top, Trousers, Socks, Shoes, Glasses };
inline constexpr std::array allSlots{Slot::Hair,  Slot::Beard, Slot::Top,    Slot::Trousers,
                                     Slot::Socks, Slot::Shoes, Slot::Glasses};

/// Something that a person wears. One recipe fits both bodies at both levels of detail, because it is cut from their
/// anatomy: a new item is one more row in hair.cpp or clothes.cpp.
struct Wearable {
    std::string name;
    std::function<void(Tailor&)> cut;
    Cover cover;

    MeshPtr mesh(Sex sex, Detail detail = Detail::Near) const;
};

const std::vector<Wearable>& wardrobe(Slot slot);
/// A stop when the slot has none of that name.
const Wearable& wearable(Slot slot, std::string_view name);

// The rows of each slot.

std::vector<Wearable> hairstyles();
std::vector<Wearable> beards();
std::vector<Wearable> glasses();
std::vector<Wearable> tops();
std::vector<Wearable> trousers();
std::vector<Wearable> socks();
std::vector<Wearable> shoes();

} // namespace korvanta::content
