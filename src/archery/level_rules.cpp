/*
 * Runs a level from its building to its end. The manager builds the chosen level and, each time
 * updatepoints is called, compares the score kept in the preferences with the level's target,
 * while the timer counts down and reports running out to the manager. The two find each other
 * through their static instances and check these before use, so either can be absent. The timer's
 * TimerStart flag doubles as the pause: while it is false, time stands still and inPlay is false.
 * The spawners work apart from both, taking only the level number for the size of new targets.
 */
#include "archery/level_rules.h"

#include "archery/keys.h"
#include "common/scene_numbers.h"
#include "missions/keys.h"
#include "platform/core/number_format.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "shell/adverts/adverts_manager.h"

#include <fmt/core.h>

namespace korvanta::archery {

namespace {

/// Seconds before the pause shows its loading screen.
constexpr float pauseShade = 0.5f;
/// The levels that make their respawned targets bigger, and by how much.
constexpr int bottleLevel = 3, melonLevel = 4;
constexpr float bottleScale = 10, melonScale = 2.373944f;

void show(const Ref<Object>& object, bool on) {
    if (object) object->setActive(on);
}

} // namespace

// The level --------------------------------------------------------------------------------------------------------

int Archergamemanager::storedLevel(const Preferences& prefs, int levels) {
    // A number outside the table falls back to 0: with 5 levels, a stored 5 or -1 gives level 0.
    // An empty table also gives 0, which is why callers still compare the result with their own
    // table's length.
    const int stored = prefs.getInt(missions::keys::archeryLevel);
    return stored >= 0 && stored < levels ? stored : 0;
}

void Archergamemanager::awake() {
    time().setScale(1);
    prefs().setInt(keys::currentScore, 0);
    instance = Ref<Archergamemanager>(this);
    levelnum = test ? range : storedLevel(prefs(), levelprefebs.count());
    if (levelnum < levelprefebs.count()) levelobj = world().instantiate(levelprefebs[levelnum]);
    // Read as the score out of the target: "0" then "/200".
    if (scoretext && levelnum < target.count()) scoretext->text = "/" + std::to_string(target[levelnum]);
    if (currentscore) currentscore->text = "0";
}

// Clears the instance only while it still points here, so a manager that has since registered
// itself is not wiped out.
void Archergamemanager::onDestroy() {
    if (instance.get() == this) instance = {};
}

// Without a clock only completion ends play. With one, the level is not in play until starttimer
// has been called, because TimerStart begins as false.
bool Archergamemanager::inPlay() const {
    const Ref<TimerScript> clock = TimerScript::instance;
    return levelboolad && (!clock || (clock->TimerStart && !clock->levelfail));
}

void Archergamemanager::updatepoints() {
    const int score = prefs().getInt(keys::currentScore);
    if (currentscore) currentscore->text = std::to_string(score);
    // An arrow still in the air when the clock ran out lands in a level that is already lost.
    const bool failed = TimerScript::instance && TimerScript::instance->levelfail;
    // Reaching the target exactly is enough: 200 of 200 completes the level. Clearing levelboolad
    // afterwards keeps later hits from completing it again.
    if (levelnum < target.count() && score >= target[levelnum] && levelboolad && !failed) {
        levelcompleted();
        levelboolad = false;
    }
}

void Archergamemanager::levelcompleted() {
    show(levelcompletepanel, true);
    if (TimerScript::instance) TimerScript::instance->stoptimer();
}

// Leaves levelboolad true; it is the clock's own levelfail flag that keeps a late hit from
// completing the level.
void Archergamemanager::levelfail() {
    show(levelfailpanel, true);
    if (TimerScript::instance) TimerScript::instance->stoptimer();
}

void Archergamemanager::pausegame() {
    startRoutine(showadsloading());
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) adverts->ShowBanner_2();
    if (TimerScript::instance) TimerScript::instance->stoptimer();
}

Routine Archergamemanager::showadsloading() {
    co_await wait::seconds(pauseShade);
    show(adloadingscreen, true);
}

void Archergamemanager::showadspause() {
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) {
        adverts->ShowSmallBannerLeft();
        adverts->ShowSmallBannerRight();
        adverts->ShowInterstitial();
    }
}

void Archergamemanager::hideBanners() const {
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) {
        adverts->HideSamllBannerLeft();
        adverts->HideSamllBannerRight();
        adverts->HideBanner_2();
    }
}

void Archergamemanager::resume() {
    time().setScale(1);
    hideBanners();
    if (TimerScript::instance) TimerScript::instance->starttimer();
}

// If the scene does not exist the range stays open, but the time scale and the banners are reset
// all the same.
void Archergamemanager::leaveFor(int scene) {
    if (scenes().exists(scene)) scenes().load(scene);
    time().setScale(1);
    hideBanners();
}

void Archergamemanager::restart() { leaveFor(sceneNumbers::archery); }
void Archergamemanager::home() { leaveFor(sceneNumbers::menu); }
void Archergamemanager::openworld() { leaveFor(sceneNumbers::openWorld); }

// The countdown ------------------------------------------------------------------------------------------------------

void TimerScript::awake() {
    instance = Ref<TimerScript>(this);
    // Reads the preference rather than the manager's levelnum, so it does not matter which of the
    // two awakes first. The tables of times and levels must be equally long, or the two could
    // settle on different levels.
    const int level = Archergamemanager::storedLevel(prefs(), totalTime.count());
    currentTime = level < totalTime.count() ? totalTime[level] : 0;
    showTime();
}

void TimerScript::onDestroy() {
    if (instance.get() == this) instance = {};
}

// Failure comes one frame after the time is used up: 0.01 s left less a 0.02 s frame gives -0.01,
// shown as 00:00, and the next update fails the level. Clearing TimerStart makes that happen once.
void TimerScript::update() {
    if (!TimerStart) return;
    if (currentTime > 0) {
        currentTime -= time().delta();
        showTime();
        return;
    }
    TimerStart = false;
    showTime();
    levelfail = true;
    if (Archergamemanager::instance) Archergamemanager::instance->levelfail();
}

void TimerScript::showTime() {
    if (!timerText) return;
    // The last frame's step can take the time below 0; the clock never shows less than nothing.
    const float left = std::max(currentTime, 0.f);
    // Both parts round down, so 125.7 s reads 02:05 and the last part-second reads 00:00.
    timerText->text = fmt::format("{:02}:{:02}", int(std::floor(left / 60)), int(std::floor(std::fmod(left, 60.f))));
}

// The targets that come back ---------------------------------------------------------------------------------------

Vec3 respawnedScale(int level) {
    if (level == bottleLevel) return Vec3{bottleScale};
    if (level == melonLevel) return Vec3{melonScale};
    return Vec3{1};
}

namespace {

int playedLevel() { return Archergamemanager::instance ? Archergamemanager::instance->levelnum : 0; }

// Fills the slots whose reference is empty, up to the shorter of the two lists. The pick is called
// just for those slots and returns a pointer to the template, which must stay valid until the
// target is made.
template <class Pick>
void refill(World& world, List<Ref<Object>>& slots, const List<Ref<Object>>& spots, Quat rotation, Pick&& pick) {
    for (int slot = 0; slot < slots.count() && slot < spots.count(); ++slot) {
        if (slots[slot]) continue;
        const auto [recipe, parent] = pick(slot);
        Object& made = world.instantiate(*recipe, {.position = spots[slot]->position(), .rotation = rotation});
        if (parent) made.setParent(parent);
        const int level = playedLevel();
        // A scale of 1 means that the template keeps its own size. Set after the parent, the scale
        // is relative to it.
        if (respawnedScale(level) != Vec3{1}) made.setLocalScale(respawnedScale(level));
        slots[slot] = made;
    }
}

} // namespace

void instantiate_object::update() {
    if (time().frame() % framesBetweenChecks != 0) return;
    refill(world(), currentobjects, spawnPosition, spawnRotation, [&](int slot) {
        // A slot with no matching child gets a target without a parent: with 4 children, slot 4
        // has none.
        const bool held = parentTransform && slot < parentTransform->childCount();
        return std::pair{&prefab, held ? Ref<Object>(parentTransform->child(slot)) : Ref<Object>{}};
    });
}

void instantiate_object1::update() {
    if (time().frame() % instantiate_object::framesBetweenChecks != 0 || prefabs.empty()) return;
    refill(world(), currentobjects, spawnPosition, spawnRotation, [&](int) {
        return std::pair{&prefabs[random().range(0, prefabs.count())], parentTransform};
    });
}

} // namespace korvanta::archery
