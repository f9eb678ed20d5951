/*
 * Loads, shows and hides four kinds of banner from one table that ties each kind to its two units,
 * size, position and status text. A request creates a banner and starts its load; the answer sets
 * the unit's loaded flag and, after a failure, may turn to the fallback. Showing is a separate
 * step that takes the first ready unit, the preferred one before the fallback. Flags for what is
 * up let the small banners and the rectangle make way for a full-screen advert and come back.
 */
#include "platform/device/device.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/keys.h"

namespace korvanta::shell {

using services::BannerPosition;
using services::BannerSize;

// Holds pointers to members, not to objects, so that one constant table serves whichever manager
// asks. Units and labels are both indexed by Choice.
struct AdsCallerManager::BannerLayout {
    BannerUnit AdsCallerManager::*units[2];
    BannerSize size;
    BannerPosition position;
    Ref<ui::Text> AdsCallerManager::*status;
    const char* labels[2];
};

// The rows must keep the order of BannerKind, whose value is the index: smallRight is 0 and
// adaptive is 3.
const AdsCallerManager::BannerLayout& AdsCallerManager::layoutOf(BannerKind kind) {
    using M = AdsCallerManager;
    // clang-format off
    static constexpr BannerLayout layouts[] = {
        {{&M::SmallBannerRightHigh, &M::SmallBannerRightLow}, BannerSize::Standard, BannerPosition::TopRight,
         &M::adStatussmallRight, {"smallbannerRightHighloaded == ", " smallbannerRightLowloaded  == "}},
        {{&M::SmallBannerLeftHigh, &M::SmallBannerLeftLow}, BannerSize::Standard, BannerPosition::TopLeft,
         &M::adStatussmallLeft, {"smallbannerLeftHighloaded == ", " smallbannerLeftLowloaded  == "}},
        {{&M::RectangleBanner2, &M::RectangleBanner1}, BannerSize::MediumRectangle, BannerPosition::BottomLeft,
         &M::adStatusrect, {"RectangleBanner2 == ", " RectangleBanner1  == "}},
        {{&M::adaptiveBanner2, &M::adaptiveBanner1}, BannerSize::Adaptive, BannerPosition::BottomCenter,
         &M::adStatusadaptive, {"adaptiveBanner2 == ", " adaptiveBanner1  == "}},
    };
    // clang-format on
    return layouts[kind];
}

AdsCallerManager::BannerUnit& AdsCallerManager::unitOf(BannerKind kind, Choice choice) {
    return this->*layoutOf(kind).units[choice];
}

bool AdsCallerManager::isAllowed(BannerKind kind) const {
    const Int2 screen = device().display().size();
    // Only the rectangle has conditions: a screen of 1280 by 720 passes, while 720 by 1280 fails
    // on its width.
    return kind != rectangle || (Use2ndBannerBool && screen.x >= 800 && screen.y >= 480);
}

void AdsCallerManager::requestBanner(BannerKind kind, Choice choice) {
    if (!mayRequest() || !isAllowed(kind)) return;
    // An adaptive fallback drops the preferred banner and leaves the flags alone. Any other
    // request clears both flags, so a unit that had loaded before does not count as ready until a
    // new answer comes.
    if (kind == adaptive && choice == Fallback)
        adaptiveBanner2.advert = nullptr;
    else
        unitOf(kind, Preferred).loaded = unitOf(kind, Fallback).loaded = false;

    services::AdvertEvents events = plainEvents();
    // Kind and choice are captured by value because the answer can come after this call has
    // returned.
    events.loaded = services::onGameThread(*this, "loaded", [=, this] { onBannerAnswer(kind, choice, true); });
    events.loadFailed = services::onGameThread(*this, "loadFailed", [=, this] { onBannerAnswer(kind, choice, false); });
    BannerUnit& unit = unitOf(kind, choice);
    unit.advert = service().createBanner(unit.id, layoutOf(kind).size, std::move(events));
    unit.advert->load();
}

// A banner that has just loaded is hidden until it is shown, so there is nothing to take down here.
void AdsCallerManager::onBannerAnswer(BannerKind kind, Choice choice, bool loaded) {
    unitOf(kind, choice).loaded = loaded;
    writeBannerStatus(kind);
    if (loaded) return;

    // A small banner counts its fallback's failures in a row; the others count all their failures of the run.
    const bool small = layoutOf(kind).size == BannerSize::Standard;
    int& failures = banners[kind].failures;
    failures = small && choice == Preferred ? 0 : failures + 1;
    // For a small banner the preferred failure sets 0 and the fallback is tried until its fourth
    // failure in a row. For the others the preferred failure already counts: from a fresh start it
    // makes 1, the first fallback failure 2, which allows one more try, and the next makes 3 and
    // stops.
    if (choice == Preferred || failures <= (small ? 3 : 2)) requestBanner(kind, Fallback);
}

void AdsCallerManager::showBanner(BannerKind kind) {
    if (prefs().getInt(keys::storeMissing) != 0 || !isAllowed(kind)) return;
    // Both units go down first, so that a fallback already on screen does not stay beside a
    // preferred one that has loaded since.
    hideBanner(kind);
    writeBannerStatus(kind);
    for (const Choice choice : {Preferred, Fallback}) {
        if (!unitOf(kind, choice).isReady()) continue;
        unitOf(kind, choice).advert->show(layoutOf(kind).position);
        banners[kind].showing = true;
        return;
    }
}

void AdsCallerManager::hideBanner(BannerKind kind) {
    // Goes by the banner object and not by the loaded flag, which a new request may have cleared.
    for (const Choice choice : {Preferred, Fallback})
        if (const auto& view = unitOf(kind, choice).advert) view->hide();
    banners[kind].showing = false;
}

void AdsCallerManager::writeBannerStatus(BannerKind kind) {
    std::string& text = (this->*layoutOf(kind).status)->text;
    text.clear();
    for (const Choice choice : {Preferred, Fallback})
        text.append(layoutOf(kind).labels[choice]).append(unitOf(kind, choice).loaded ? "True" : "False");
}

void AdsCallerManager::showSmallBanners() {
    ShowSmallBannerLeft();
    ShowSmallBannerRight();
}

void AdsCallerManager::hideSmallBanners() {
    HideSamllBannerLeft();
    HideSamllBannerRight();
}

// Leaves out the adaptive banner, which has its own HideBanner.
void AdsCallerManager::hideAllBanners() {
    hideSmallBanners();
    HideBanner_2();
}

void AdsCallerManager::CheckBannerAds() {
    // Must come before the hiding, which clears the showing flags.
    for (BannerState& banner : banners) banner.wasShowing = banner.showing;
    hideAllBanners();
}

void AdsCallerManager::ShowHiddenAds() {
    // Either small banner having been up brings back both.
    if (banners[smallRight].wasShowing || banners[smallLeft].wasShowing) showSmallBanners();
    if (banners[rectangle].wasShowing) ShowBanner_2();
}

} // namespace korvanta::shell
