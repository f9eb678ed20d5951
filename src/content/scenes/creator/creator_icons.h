#pragma once

#include "content/models/people/person.h"

// Small pictures of what the creator offers, for its buttons.
namespace korvanta::content::creator::itemIcons {

/// A garment in its colours; "None" is a crossed-out circle.
Sprite garment(Slot slot, std::string_view name, const Dyes& dyes);
/// A head with that hairstyle or beard.
Sprite hairstyle(Slot slot, std::string_view name, Sex sex);

} // namespace korvanta::content::creator::itemIcons
