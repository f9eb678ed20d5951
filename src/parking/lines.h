#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
struct Material;
}
} // namespace korvanta

namespace korvanta::parking {

/// Draws a line through a set of objects.
/// No scene places it: no level draws a line through objects.
class Lines final : public Behaviour {
public:
    List<Ref<Object>> points;
    std::shared_ptr<Material> mat;

    void UpdateLine();

private:
    void start() override { UpdateLine(); }
};

} // namespace korvanta::parking
