/*
 * Walks a fixed table of rewards and pays the rows that are due, in table order. A row is a test
 * and a payment, both functions without captures that reach their screens through static
 * `instance` references. Each test runs just before its own payment, not all of them up front, so
 * one payment can change whether a later row is due.
 */
#include "garage/garage_rewards.h"

#include "garage/car_selection.h"
#include "garage/paint_shop.h"
#include "garage/parts_shop.h"
#include "garage/wheel_tuning.h"

#include <array>

namespace korvanta::garage {

namespace {

bool isOpen(const Ref<Object>& panel) { return panel && panel->isActive(); }

/// A row is due when its screen exists and asked, or is open; paying it clears what it asked with.
struct RewardRow {
    std::string_view name;
    bool (*due)();
    void (*pay)();
};

const auto parts = [] { return Car_Parts_customization::instance.get(); };

// The payments use `instance` unchecked because the test of the same row has already checked it; a
// new row needs a test that covers whatever its payment reaches through.
constexpr std::array rows{
    RewardRow{"car", [] { return car_selection::instance && car_selection::instance->carrewardbool; },
              [] { car_selection::instance->onreward(); }},
    RewardRow{"paint", [] { return Paint_controller::instance && Paint_controller::instance->colorrewardbool; },
              [] { Paint_controller::instance->onreward(); }},
    RewardRow{"coins", [] { return Texture_Controller::instance && Texture_Controller::instance->rewardcoinsbool; },
              [] {
                  Texture_Controller::instance->onreward();
                  // Comes after the payout, so that the selection screen takes up the new sum;
                  // that screen may be absent, hence its own check.
                  if (car_selection::instance) car_selection::instance->updatecash();
              }},
    RewardRow{"camber", [] { return detailtunecar::instance && isOpen(detailtunecar::instance->camberpanel); },
              [] { detailtunecar::instance->Back(); }},
    RewardRow{"suspension",
              [] { return detailtunecar::instance && isOpen(detailtunecar::instance->suspensionsavepanel); },
              [] { detailtunecar::instance->saveSuspension(); }},
    RewardRow{"flag",
              [] { return Texture_Controller::instance && isOpen(Texture_Controller::instance->flagstexture_parent); },
              [] { Texture_Controller::instance->Buy_Function2(); }},
    RewardRow{"body kit", [] { return parts() && parts()->BodyKit_Bool; }, [] { parts()->Bodykit_fun(); }},
    RewardRow{"spoiler", [] { return parts() && parts()->Spoilerbool; }, [] { parts()->ApplySelectedSpoiler(); }},
    RewardRow{"tyre", [] { return parts() && parts()->Wheel_Select_bool; }, [] { parts()->ApplySelectedWheel(); }},
    RewardRow{"rim", [] { return parts() && parts()->Rims_bool; }, [] { parts()->ApplySelectedRim(); }},
};

} // namespace

std::vector<std::string_view> payGarageRewards() {
    std::vector<std::string_view> paid;
    for (const RewardRow& row : rows)
        if (row.due()) {
            row.pay();
            // The names view string literals, so they stay valid after the list is returned.
            paid.push_back(row.name);
        }
    return paid;
}

} // namespace korvanta::garage
