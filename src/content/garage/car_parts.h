#pragma once

#include "content/models/cars/car_builder.h"
#include "platform/render/material.h"

namespace korvanta::content {

/// What the garage's shops fit to a car: the tyres, rims and flags to choose from.
namespace carParts {
inline constexpr int tyreCount = 11, rimCount = 11, flagCount = 33;

const List<TexturePtr>& tyres();
const List<TexturePtr>& rims();
const List<TexturePtr>& flags();
/// The neon colour of a car that has never been given one.
inline constexpr Color factoryNeon = rgb(0x39d6ff);
} // namespace carParts

/// The materials of a car that the loaders and the shops change.
struct CarLooks {
    MaterialPtr paint, rim, tyre, neon, flag;
    MaterialPtr glass; ///< Its own, so that a tint on one car leaves the others' windows as they are.
    MaterialPtr plate; ///< The style picture behind the plates' letters.
    Color factoryPaint;
};

/// The materials of the car of that number, which every model of it wears for the whole run.
const CarLooks& carLooksOf(int number);

/// Fills a car's spoiler and body-kit holders, its neon, flag and plates, and gives it the loaders that put back what
/// the player chose for it. The spoilers and kits are made only when first shown.
void fitCarParts(Object& root, int number, const CarSpec& spec, const CarLooks& looks);

} // namespace korvanta::content
