#pragma once

#include "platform/render/texture.h"
#include "platform/scene/object.h"

// What the game asks of the screen as a whole.
namespace korvanta::ui {

/// The object of the topmost graphic that catches the pointer at a screen point; empty when there is none.
Ref<Object> objectAt(World& world, Vec2 point);
/// Whether the mouse, or the first touch, is over something that catches it.
bool isPointerOverUi(World& world);
/// While an input field has the keyboard, keys press no controls.
bool isTyping(World& world);

/// Shows a line over everything else for this frame only. `corner` is window pixels from the TOP left.
void showLabel(World& world, Vec2 corner, std::string text, Color color = colors::white, float size = 18);

/// Replaces the mouse cursor; null brings the system's back. `hotSpot` is pixels from the picture's top left.
void setCursor(World& world, TexturePtr picture, Vec2 hotSpot = {});
void setCursorVisible(World& world, bool visible);

/// Called whenever a button or a toggle is tapped.
void setClickSound(World& world, std::function<void()> play);

} // namespace korvanta::ui
