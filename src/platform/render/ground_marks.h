#pragma once

#include "platform/core/math.h"

#include <vector>

namespace korvanta::inline render {

struct Mesh;

/// One cross-section of a mark on the ground.
struct MarkSection {
    Vec3 pos, normal;
    Vec4 tangent;
    Vec3 posl, posr;     ///< The mark's left and right edges.
    float intensity = 0; ///< 0 to 1: how dark the mark is here.
    int lastIndex = -1;  ///< The section before it in its mark; -1 where the mark starts.
};

/// How a ring of marks lays its sections.
struct MarkStyle {
    float width = 0.275f;       ///< m across.
    float groundOffset = 0.02f; ///< m above the ground, so that the mark does not flicker in it.
    /// A point nearer than this to the section that it continues lays nothing (m², as it is compared with a squared
    /// distance); 0 lays every point. The section numbered 0 is never tested.
    float minSquaredSpacing = 0;
    /// A mark's first section takes its edges from the second, which gives their direction: at its own place, or
    /// at the second's place, which leaves the mark's first quad a line.
    bool startEdgesAtSecond = false;
};

/// Marks on the ground, such as tyre marks: a ring of cross-sections, each joined to the one before it in its mark,
/// and the quads that join them. Once the ring is full the oldest sections are written over.
class GroundMarks {
public:
    GroundMarks() = default;
    GroundMarks(int capacity, MarkStyle style);

    /// Lays a section at `position` that continues section `lastIndex` (-1 starts a mark), and returns its number
    /// (sections are numbered as they are laid), or `lastIndex` when the point is too near it, or -1 for a negative
    /// intensity. An intensity above 1 counts as 1.
    int add(Vec3 position, Vec3 normal, float intensity, int lastIndex);

    /// The section of a number, in its slot of the ring.
    const MarkSection& section(int number) const { return sections[std::size_t(number) % sections.size()]; }
    int capacity() const { return int(sections.size()); }
    int added() const { return count; } ///< Sections laid so far.
    /// The sections that draw a quad: those whose predecessor is still in the ring.
    int quadCount() const;

    /// Makes `mesh` afresh with a quad for every section whose predecessor is still in the ring, and nothing else.
    void lay(Mesh& mesh) const;
    /// Gives `mesh` room for one quad in every slot of the ring, all empty, so that `writeSlot` can fill them in.
    void clearSlots(Mesh& mesh) const;
    /// Writes the quad of the section in `slot` into that slot's four vertices and six indices; a section that starts
    /// a mark writes nothing.
    void writeSlot(Mesh& mesh, int slot) const;

    std::vector<MarkSection> sections; ///< The ring, by slot.
    MarkStyle style;
    bool updated = false; ///< A section was laid since the owner last drew them; the owner clears it.

private:
    bool joinsLive(const MarkSection& own) const;

    int count = 0;
};

} // namespace korvanta::inline render
