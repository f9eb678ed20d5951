#include "content/models/people/face_paint.h"

#include "content/models/people/tailor.h"

namespace korvanta::content {

namespace {

constexpr float lowest = 1.53f, highest = 1.69f, widest = 70; ///< Metres, and degrees to each side.
/// Off the skin: in front of the eyes and the brows, behind the nose.
constexpr float lift = 0.0042f;
constexpr int rows = 13, columns = 16;

} // namespace

MeshPtr facePaintLayer(Sex sex) {
    Tailor t(sex, Detail::Near);
    std::vector<Path> sheet;
    for (int row = 0; row < rows; ++row) {
        const float y = lerp(lowest, highest, float(row) / float(rows - 1));
        Path& points = sheet.emplace_back();
        for (int column = 0; column <= columns; ++column)
            points.push_back(t.anatomy.head.point(lerp(widest, -widest, float(column) / float(columns)), y, lift));
    }
    t.on(Region::Head).dye(Dye::Main).smooth().sheet(sheet);
    return t.finishPiece();
}

} // namespace korvanta::content
