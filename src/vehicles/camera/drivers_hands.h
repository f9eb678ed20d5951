#pragma once

#include "platform/scene/behaviour.h"

#include <array>

namespace korvanta::vehicles {

/// Shows the driver's hands in the hood view and, outside it, what hangs in the windscreen in their place.
class activedriverhands final : public Behaviour {
public:
    /// The objects shown in the hood view, in the other views, and never.
    static constexpr std::array<int, 2> driversView{0, 2}, outsideView{3, 4};
    static constexpr int neverShown = 1;

    /// The car that the hero drives, or the one that started last.
    static inline Ref<activedriverhands> instance;

    std::array<Ref<Object>, 5> objects;

    /// The follow camera changed its view: the hands show only in the hood view.
    void camerachange();

private:
    void start() override;
    void showView(bool hood);
};

} // namespace korvanta::vehicles
