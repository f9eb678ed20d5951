/*
 * Keeps the markers of a race up to date: labels over opponents, pointers for the map, the arrow
 * to the next route node, a blinking text and a random name pick. The behaviours work alone, from
 * their own targets or the race manager's state, except that nullcheck watches a RacerPointer and
 * removes its own object once that pointer or its target is gone.
 */
#include "racing/racer_labels.h"

#include "common/tags.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/resources.h"
#include "platform/ui/graphics.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"

#include <cmath>

namespace korvanta::racing::Kelvaro {

// The label ----------------------------------------------------------------------------------------------------------

void RacerName::Initialize() {
    if (!target) return;
    object().setPosition(target->pointToWorld(positionOffset));
    object().setRotation(target->rotation());
    // As a child of its target the label moves along with it, so update never has to place it
    // again.
    object().setParent(target);
    target_stats = target->get<Statistics>();
    player = world().findByTag(tags::player);
}

float RacerName::GetDistanceFromPlayer() const {
    return player ? distance(object().position(), player->position()) : 0;
}

// In the player's own space a negative z lies behind, so a target at z = -5 means that the player
// is ahead.
bool RacerName::IsPlayerAhead() const { return player && target && player->pointToLocal(target->position()).z < 0; }

void RacerName::Display() {
    if (!target_stats) return;
    if (racerPosition) racerPosition->text = std::to_string(target_stats->rank);
    if (racerName) racerName->text = target_stats->racerDetails.racerName;
    if (racerDistance) racerDistance->text = std::to_string(int(GetDistanceFromPlayer())) + "M";
}

void RacerName::update() {
    if (time().frame() % 3 != 0 || !target) return;
    if (!player) player = world().findByTag(tags::player);
    if (!player) return;
    bool shown = GetDistanceFromPlayer() <= visibleDistance && !IsPlayerAhead();
    if (displayMode == DisplayMode::OnlyRankAhead) {
        const auto mine = player->get<Statistics>();
        // Only the racer one place ahead gets a label: a player in fourth sees that of third, as 4
        // == 3 + 1.
        shown = shown && mine && target_stats && mine->rank == target_stats->rank + 1;
    }
    if (shown) Display();
    const bool racing = RaceManager::instance && RaceManager::instance->_raceState == RaceState::Racing;
    // Only the children are switched. The label's own object stays active, so update goes on
    // running and can show them again.
    for (Object* child : object().children()) child->setActive(racing && shown);
}

// The pointer --------------------------------------------------------------------------------------------------------

void RacerPointer::start() {
    // The height is fixed at the start, at 10 + 25 = 35 for a target at 10, and doesn't follow
    // hills. The target must be set before this runs.
    if (target) wantedHeight = target->position().y + height;
}

void RacerPointer::update() {
    if (!target) return;
    const Vec3 at = target->position();
    object().setPosition({at.x, wantedHeight, at.z});
    const Quat turn = target->rotation();
    // Keeping only w and y leaves the turn about the vertical axis; normalize restores the unit
    // length.
    object().setRotation(normalize(Quat(turn.w, 0, turn.y, 0)));
}

// The arrow ----------------------------------------------------------------------------------------------------------

void WaypointArrow::start() {
    if (!_stats) _stats = get<Statistics>();
    if (!_stats && RaceManager::instance) _stats = RaceManager::instance->playerStatistics();
    if (!waypointArrow) waypointArrow = world().findByName("WaypointArrow");
}

void WaypointArrow::update() {
    if (!waypointArrow) return;
    if (!_stats && RaceManager::instance) _stats = RaceManager::instance->playerStatistics();
    const Ref<RaceManager> race = RaceManager::instance;
    const bool pointing = _stats && !_stats->path.empty() && show && race && race->raceStarted && !race->raceCompleted;
    waypointArrow->setActive(pointing);
    if (!pointing) return;
    // The node number may run past the route, so it is held at the last node: with ten nodes, 10
    // becomes 9.
    const std::size_t next = std::size_t(std::min(_stats->currentNodeNumber, int(_stats->path.size()) - 1));
    const Ref<Object>& node = _stats->path[next];
    if (!node) return;
    // The arrow hovers over the racer's roof.
    Object& racer = _stats->object();
    if (&waypointArrow->root() != &racer.root()) waypointArrow->setPosition(racer.position() + Vec3{0, 1.8f, 0});
    const Vec3 to = node->position() - waypointArrow->position();
    // Straight above or below the node there is no horizontal direction to turn to, so the arrow
    // keeps its heading.
    if (length(Vec3{to.x, 0, to.z}) < 0.01f) return;
    const Quat turned = slerp(waypointArrow->rotation(), lookRotation(to), time().delta() * rotateSpeed);
    waypointArrow->setEuler({0, toEuler(turned).y, 0});
}

// The blinking text --------------------------------------------------------------------------------------------------

void TextAlpha::awake() {
    if (!text) text = get<ui::Text>();
}

void TextAlpha::update() {
    if (!text || !text->isEnabled() || text->text.empty()) return;
    // A triangle wave: x runs from 0 to 2, and the opacity rises to 1 at x = 1 and falls again. At
    // a fadeSpeed of 2 that takes one second.
    const float x = std::fmod(time().realNow() * fadeSpeed, 2.f);
    text->color.a = 1 - std::abs(x - 1);
}

// The name pick ------------------------------------------------------------------------------------------------------

void NamesScrptss::CountrySelection() {
    const std::shared_ptr<NameTable> table = resources().find<NameTable>(tablePath);
    if (!table) return;
    const int country = random().range(0, int(table->size()));
    User2CountryCounter = country;
    Country2Str = (*table)[std::size_t(country)].country;
    // Countries outside this range reuse the earlier counter. It still fits, because the names
    // array has the same length for every country.
    if (country >= 1 && country <= ownNamesUpTo)
        User2NameCounter = random().range(0, int((*table)[std::size_t(country)].names.size()));
    *Name2Str = (*table)[std::size_t(country)].names[std::size_t(User2NameCounter)];
}

void nullcheck::update() {
    if (!target || !target->target) object().destroy();
}

} // namespace korvanta::racing::Kelvaro
