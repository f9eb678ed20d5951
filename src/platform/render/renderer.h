#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/signals.h"

namespace korvanta::inline render {

class Camera;
class DrawList;
struct StageCell;
struct View;

/// Anything that cameras see while it is running.
class Drawable : public Component {
public:
    /// It is drawn while the camera's distance from its bounds lies between these, scaled by the quality level.
    float drawFrom = 0, drawDistance = INFINITY;

    /// In the world's space.
    virtual Bounds bounds() const = 0;
    /// Whether any running camera has it in view. This needs no drawing.
    bool isVisible() const { return isVisible(bounds()); }
    /// As if it filled `box`, in the world's space.
    bool isVisible(const Bounds& box) const;

    /// Promises that this seldom moves and that its mesh stays as it is. Cameras then pass over it with its whole
    /// neighbourhood, and it casts a sun shadow at quality level 1.
    void setStatic(bool still = true);
    bool isStatic() const { return standsStill; }

    /// Adds its triangles to what a camera is about to draw; `distance` is in the units of `drawDistance`.
    virtual void submit(DrawList& list, float distance) = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    void onMoved(Object& written) override;

private:
    friend class Stage;

    struct Place {
        StageCell* cell = nullptr;
        std::size_t index = 0;
    };

    Uncopied<Place> place;
    bool standsStill = false;
};

/// A drawable with materials.
class Renderer : public Drawable {
public:
    List<MaterialPtr> materials; ///< Shared with whatever else uses them. A section without one takes the last.
    Properties overrides;        ///< Laid over the properties of all its materials, for this renderer alone.
    int sortingOrder = 0;        ///< Added to the order of its blended materials.
    bool castsShadow = true;
    /// Sent before each camera that has it in view draws, and only then. A mirror draws its reflection here.
    Signal<Camera&> beforeDraw;

    /// The shared material; a stop when there is none.
    Material& material(int index = 0) const;
    void setMaterial(MaterialPtr shared, int index = 0);
    /// Replaces the material with a copy for this renderer alone, unless it is one already.
    Material& ownMaterial(int index = 0);
    List<MaterialPtr> ownMaterials();

private:
    Uncopied<List<MaterialPtr>> copies;
};

/// A simpler mesh with the same sections (and bones), shown from a distance on.
struct DetailLevel {
    float distance = 0;
    MeshPtr mesh;
};

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr look) : MeshRenderer(std::move(shape), List<MaterialPtr>{look}) {}
    MeshRenderer(MeshPtr shape, List<MaterialPtr> looks) : mesh(std::move(shape)) { materials = std::move(looks); }

    MeshPtr mesh;
    List<DetailLevel> farMeshes; ///< By rising distance.

    /// Replaces the mesh with a copy for this renderer alone, unless it is one already. Raise its revision after edits.
    Mesh& ownMesh();
    Bounds bounds() const override;
    void submit(DrawList& list, float distance) override;

protected:
    const MeshPtr& meshAt(float distance, const View& view) const;

private:
    struct Measured {
        std::weak_ptr<Mesh> mesh;
        unsigned revision = 0;
        Bounds bounds;
    };

    mutable Measured measured;
    Uncopied<MeshPtr> meshCopy;
};

} // namespace korvanta::inline render
