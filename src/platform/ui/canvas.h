#pragma once

#include "platform/ui/element.h"

namespace korvanta::ui {

/// The root of a tree of elements that covers the window. Disabling it hides the tree, whose components run on.
/// Its object needs an Element. One inside another canvas is only such a switch.
class Canvas final : public Component {
public:
    /// The window is scaled so that at least this many canvas units fit each way.
    static constexpr Vec2 referenceSize{1280, 720};

    int sortOrder = 0; ///< A higher one is drawn later and touched first. Equal ones go by creation.

    /// Window pixels to a canvas unit.
    float scaleFactor() const;
    bool isOutermost() const;
    /// Takes the window's size and lays the tree out. It happens in every frame by itself.
    void fitWindow();

private:
    void awake() override;

    Uncopied<Int2> fittedTo;
};

/// Fades or switches off everything at and below its object. At alpha 0 nothing there catches a tap or a key.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;  ///< When false its controls still cover what lies behind, but do nothing.
    bool blocksPointer = true; ///< When false the pointer passes through.
};

/// Hides whatever of its object's tree lies outside its element.
class Clip final : public Component {};

} // namespace korvanta::ui
