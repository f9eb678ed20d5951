/*
 * Shows where targets lie around the player on a map, on a compass bar and as arrows at the edge
 * of the view, worked out afresh in each lateUpdate(). Ground points are (x, z), and bearings run
 * clockwise from +Z, so that +X is at 90 degrees. HudNavigation supplies the parts with the
 * heading, the player and the camera. Each part takes icons in order from its pool through mark()
 * and then passes the number used to hideFrom(), which clears away what an earlier frame left
 * over.
 */
#include "platform/ui/hud_navigation.h"

#include "platform/scene/world.h"

#include <fmt/core.h>

namespace korvanta::ui {

namespace {

constexpr int roundCorners = 48;
constexpr std::array<std::string_view, 8> compassLetters{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
constexpr float tickStep = 15; ///< Degrees between the ticks of the compass bar.

Vec2 flat(Vec3 point) { return {point.x, point.z}; }

/// The way that is `degrees` clockwise from north, and the one a quarter turn further.
Vec2 upOf(float degrees) { return {std::sin(toRadians(degrees)), std::cos(toRadians(degrees))}; }
// At 90 degrees upOf() gives (1, 0) and this gives (0, -1): facing east, the right hand points
// south.
Vec2 rightOf(float degrees) { return {std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))}; }

/// Turns an element clockwise on the screen.
void turnClockwise(Object& object, float degrees) { object.setLocalRotation(fromEuler(0, 0, -degrees)); }

/// From -180 to 180.
float shortWay(float degrees) { return wrap(degrees + 180, 360) - 180; }

bool overlapping(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

std::string distanceText(float metres) {
    return metres < 1000 ? fmt::format("{} m", roundToInt(metres)) : fmt::format("{:.1f} km", metres / 1000);
}

Text& addText(Object& parent, std::string_view name, Font font, float size) {
    Object& holder = parent.addChild(name);
    // The box need not hold the text: with wrapping off and the default alignment, a longer line
    // stays centred on it.
    holder.add<Element>().setSize({std::max(size * 6, 40.f), size * 1.4f});
    Text& text = holder.add<Text>();
    text.font = font;
    text.size = size;
    text.wraps = false;
    text.decorative = true;
    return text;
}

} // namespace

void HudPlayerCamera::use(Ref<Camera> given) {
    camera = given;
    // The latest call wins, since it replaces whatever the navigation followed before.
    if (const Ref<HudNavigation> navigation = object().getInParents<HudNavigation>()) navigation->following = this;
}

float HudNavigation::heading() const {
    const Ref<Camera> lens = camera();
    if (!lens) return 0;
    Vec3 look = lens->object().forward();
    // Looking straight down, the top of the picture is the way ahead.
    if (length(flat(look)) < 0.01f) look = lens->object().rotation() * axis::up;
    return bearingTo({}, look);
}

void HudNavigation::lateUpdate() { onRefresh.emit("onRefresh"); }

float bearingTo(Vec3 from, Vec3 to) {
    const Vec2 way = flat(to - from);
    // The arguments are x before z, which makes north 0 and counts clockwise. A point due west
    // gives -90, wrapped to 270. Points that differ only in height have no bearing and give 0.
    return way == Vec2{} ? 0 : wrap(toDegrees(std::atan2(way.x, way.y)), 360);
}

void NavigationPart::awake() {
    if (!navigation) navigation = object().getInParents<HudNavigation>();
    // With the part's pivot, so that the two share one space.
    Object& holder = object().addChild("Marks");
    holder.add<Element>().setPivot(get<Element>()->pivot()).stretch();
    marks = holder;
}

// The two sizes count only when a mark is made. One that is already in the pool keeps the sizes
// that it was made with.
NavigationPart::Mark& NavigationPart::mark(std::size_t index, float iconSize, float captionSize) {
    while (pool.size() <= index) {
        Object& frame = marks->addChild("Mark");
        Mark made{frame.add<Element>().setSize(Vec2{iconSize}), addText(frame, "Icon", iconFont, iconSize),
                  addText(frame, "Caption", Font::Bold, captionSize)};
        made.icon->shadow = made.caption->shadow = shadow;
        made.caption->get<Element>()->setAnchoredPosition({0, -(iconSize / 2 + captionSize * 0.6f)});
        pool.push_back(made);
    }
    Mark& found = pool[index];
    found.frame->object().setActive(true);
    return found;
}

void NavigationPart::hideFrom(std::size_t used) {
    // Hidden marks stay in the pool, and mark() switches them on again when they are next needed.
    for (std::size_t i = used; i < pool.size(); ++i) pool[i].frame->object().setActive(false);
}

void NavigationPart::placeAt(Element& element, Vec2 point) {
    const Ref<Object> above = element.object().parent();
    const Ref<Element> parent = above ? above->get<Element>() : nullptr;
    // `point` is in the parent's own space, but an element with the default anchors is placed from
    // the parent's centre. If that centre is (100, 50), the point (120, 50) becomes (20, 0).
    element.setAnchoredPosition(point - (parent ? parent->rect().center() : Vec2{}));
}

// The map

float MapView::metresPerUnit() const {
    const Vec2 size = get<Element>()->size();
    // The orthographic size is half the height of the view: 50 shown on an element 200 units high
    // makes 0.5 metres to a unit. The lower limit of 1 prevents a division by zero.
    if (view) return 2 * view->orthographicSize / std::max(size.y, 1.f);
    return metresAcross / std::max(size.x, 1.f);
}

Vec2 MapView::middle() const {
    // A view decides the middle if there is one, then the player; with neither, the map stands
    // still on the centre of its area.
    if (view) return flat(view->object().position());
    if (navigation && navigation->player()) return flat(navigation->player()->position());
    return mapArea.center();
}

float MapView::topHeading() const {
    if (view) return bearingTo({}, view->object().rotation() * axis::up);
    return turnsWithCamera && navigation ? navigation->heading() : 0;
}

Vec2 MapView::groundAt(Vec2 point) const {
    // At 0.5 metres to a unit and with east at the top, a point 40 units right of the centre is 20
    // metres along rightOf(90), which is due south.
    const Vec2 offset = (point - get<Element>()->rect().center()) * metresPerUnit();
    const float top = topHeading();
    return middle() + rightOf(top) * offset.x + upOf(top) * offset.y;
}

Vec2 MapView::pointOf(Vec2 ground) const {
    // The inverse of groundAt(). The two directions are perpendicular and of length 1, so the dot
    // products recover the shares along each; a change to one method needs the matching change in
    // the other.
    const Vec2 offset = ground - middle();
    const float top = topHeading();
    return get<Element>()->rect().center() + Vec2{dot(offset, rightOf(top)), dot(offset, upOf(top))} / metresPerUnit();
}

void MapView::awake() {
    Object& holder = object().addChild("Map picture");
    holder.add<Element>().setPivot(get<Element>()->pivot()).stretch();
    picture = holder.add<Fan>();
    // Called between the picture and the letters because later children are drawn over earlier
    // ones: the marks lie over the map, and the north letter and the player's arrow over the
    // marks.
    NavigationPart::awake();
    Text& letter = addText(object(), "North", Font::Black, iconSize * 0.9f);
    letter.shadow = shadow;
    north = letter.get<Element>();
    Text& player = addText(object(), "Player arrow", iconFont, playerSize);
    player.shadow = shadow;
    arrow = player.get<Element>();
}

void MapView::paintPicture() {
    const Rect area = get<Element>()->rect();
    std::vector<Vec2>& corners = picture->corners;
    corners.clear();
    if (round) {
        const float radius = std::min(area.size().x, area.size().y) / 2;
        // 48 corners are 7.5 degrees apart, starting at the right and going clockwise.
        for (int i = 0; i < roundCorners; ++i)
            corners.push_back(area.center() + rightOf(360.f * i / roundCorners) * radius);
    } else {
        corners = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    }
    picture->texture = map;
    // The outline stays put while the map moves, turns and zooms beneath it, because each corner
    // takes the texture coordinate of the ground that it currently shows.
    picture->uvs.clear();
    for (const Vec2& corner : corners)
        picture->uvs.push_back((groundAt(corner) - mapArea.min) / glm::max(mapArea.size(), Vec2{1}));
}

void MapView::lateUpdate() {
    paintPicture();
    const Rect area = get<Element>()->rect();
    const auto inside = [&](Vec2 point, float room) {
        if (round) return distance(point, area.center()) <= std::min(area.size().x, area.size().y) / 2 - room;
        return Rect{area.min + room, area.max - room}.contains(point);
    };

    // The icons first, so that every label can keep clear of all of them: one drawn over a label hides its words.
    std::size_t used = 0;
    std::vector<Rect> taken; // The icons shown, then the labels too, which no later label may write over.
    struct Labelled {
        std::size_t mark;
        std::string_view label;
        Vec2 point;
    };
    std::vector<Labelled> labelled;
    for (const Ref<NavTarget>& target : world().findAll<NavTarget>()) {
        if (!target->isEnabled() || !target->onMaps) continue;
        const Vec2 point = pointOf(flat(target->object().position()));
        // A target is dropped once its centre comes within half an icon of the edge.
        if (!inside(point, iconSize / 2)) continue;
        const Rect square{point - iconSize * 0.5f, point + iconSize * 0.5f};
        Mark& shown = mark(used++, iconSize, labelSize);
        placeAt(*shown.frame, point);
        shown.icon->text = target->glyph;
        shown.icon->color = target->color;
        // The mark may have carried another target's label in the last frame. Labels are written
        // in the second loop, once the places of all icons are known.
        shown.caption->text.clear();
        taken.push_back(square);
        if (labels && !target->label.empty()) labelled.push_back({used - 1, target->label, point});
    }
    hideFrom(used);
    const Ref<Object> player = navigation ? navigation->player() : nullptr;
    const bool playerShown = player && !playerGlyph.empty() && inside(pointOf(flat(player->position())), 0);
    if (playerShown) {
        const Vec2 at = pointOf(flat(player->position()));
        // The player's arrow counts as taken too, so that no label is put under it.
        taken.push_back({at - playerSize * 0.5f, at + playerSize * 0.5f});
    }

    const auto onTheMap = [&](const Rect& room) {
        return inside(room.min, 0) && inside(room.max, 0) && inside({room.min.x, room.max.y}, 0) &&
               inside({room.max.x, room.min.y}, 0);
    };
    for (const auto& [index, label, point] : labelled) {
        // The index is below `used`, so this finds the icon's own mark again and adds nothing to
        // the pool.
        Text& caption = *mark(index, iconSize, labelSize).caption;
        caption.text = label;
        const Vec2 size = caption.naturalSize();
        // Under its icon, or else over it.
        const float below = -(iconSize / 2 + size.y / 2);
        bool placed = false;
        for (const float offset : {below, -below}) {
            const Vec2 middle = point + Vec2{0, offset};
            // A hair inside, so that touching its own icon does not count.
            const Rect room{middle - size / 2.f + 0.5f, middle + size / 2.f - 0.5f};
            if (!onTheMap(room) || std::ranges::any_of(taken, [&](const Rect& r) { return overlapping(room, r); }))
                continue;
            // The frame is centred on the icon's point, so the offset that was tested from that
            // point also serves within the frame.
            caption.get<Element>()->setAnchoredPosition({0, offset});
            taken.push_back(room);
            placed = true;
            break;
        }
        // With neither place free the label is left out for this frame and the icon stays. Targets
        // that come earlier in the list get the first choice of room.
        if (!placed) caption.text.clear();
    }

    north->object().setActive(round && !northLetter.empty());
    if (round && !northLetter.empty()) {
        Text& letter = *north->get<Text>();
        letter.text = northLetter;
        letter.color = northColor;
        const float rim = std::min(area.size().x, area.size().y) / 2 - letter.size * 0.75f;
        // The bearing is negated because north moves against the turn of the map: with east at the
        // top, upOf(-90) is (-1, 0), and the letter sits at the left.
        placeAt(*north, area.center() + upOf(-topHeading()) * rim);
    }

    arrow->object().setActive(playerShown);
    if (!playerShown) return;
    Text& glyph = *arrow->get<Text>();
    glyph.text = playerGlyph;
    glyph.color = playerColor;
    placeAt(*arrow, pointOf(flat(player->position())));
    // Measured against the top of the map, so that the arrow is not turned at all when the player
    // faces the way the map does.
    turnClockwise(arrow->object(), bearingTo({}, player->forward()) - topHeading());
}

// The compass bar

void CompassBar::awake() {
    NavigationPart::awake();
    // The step has to divide 45, or some of the letters would never be reached. At 15 degrees
    // every third point is a letter and the others are ticks.
    for (int degrees = 0; degrees < 360; degrees += int(tickStep)) {
        if (degrees % 45 == 0) {
            Text& letter =
                addText(object(), compassLetters[degrees / 45], Font::Black, letterSize * (degrees % 90 ? 0.75f : 1));
            letter.text = compassLetters[degrees / 45];
            letter.color = degrees == 0 ? northColor : letterColor;
            letter.shadow = shadow;
            points.push_back({letter.get<Element>(), float(degrees)});
        } else {
            Object& tick = object().addChild("Tick");
            tick.add<Element>().setSize({3, letterSize * 0.45f});
            tick.add<Image>().color = letterColor.withAlpha(0.7f);
            points.push_back({tick.get<Element>(), float(degrees)});
        }
    }
}

void CompassBar::lateUpdate() {
    if (!navigation || !navigation->isReady()) return;
    const Rect area = get<Element>()->rect();
    const float heading = navigation->heading(), half = degreesAcross / 2;
    // With 120 degrees across 600 units there are 5 units to a degree, and a target 30 degrees to
    // the right sits 150 units right of the centre.
    const float unitsPerDegree = area.size().x / degreesAcross;
    // Shares of full strength, fading over the last fifth of each half.
    const auto strength = [&](float off) { return clamp01((half - std::abs(off)) / (half * 0.2f)); };
    const float lettersAt = area.center().y + area.size().y * 0.12f, iconsAt = area.center().y - area.size().y * 0.22f;

    for (const Point& point : points) {
        // Takes the short way round through north: a bearing of 10 seen at a heading of 350 is 20
        // degrees to the right, not 340 to the left.
        const float off = shortWay(point.bearing - heading);
        point.frame->object().setActive(std::abs(off) < half);
        placeAt(*point.frame, {area.center().x + off * unitsPerDegree, lettersAt});
        // The alpha is set anew rather than multiplied, so that fading does not build up over
        // frames. That is why the 0.7 given to the ticks in awake() has to be repeated here.
        for (const Ref<Graphic>& graphic : point.frame->object().getAll<Graphic>())
            graphic->color.a = strength(off) * (componentAs<Image>(*graphic) ? 0.7f : 1);
    }

    const Vec3 from = navigation->player()->position();
    std::size_t used = 0;
    for (const Ref<NavTarget>& target : world().findAll<NavTarget>()) {
        if (!target->isEnabled() || !target->onCompass) continue;
        const Vec3 to = target->object().position();
        const float off = shortWay(bearingTo(from, to) - heading);
        // Within a metre on the ground the bearing would swing about with the smallest step, so no
        // icon is shown.
        if (std::abs(off) >= half || distance(flat(from), flat(to)) < 1) continue;
        Mark& shown = mark(used++, iconSize, iconSize * 0.6f);
        placeAt(*shown.frame, {area.center().x + off * unitsPerDegree, iconsAt});
        shown.icon->text = target->glyph;
        shown.icon->color = target->color.withAlpha(target->color.a * strength(off));
        shown.caption->text.clear();
    }
    hideFrom(used);
}

// The indicators

void MarkerIndicators::lateUpdate() {
    std::size_t used = 0;
    const Ref<Camera> lens = navigation ? navigation->camera() : nullptr;
    const Element& frame = *get<Element>();
    const Rect area = frame.rect(), edge{area.min + edgeInset, area.max - edgeInset};
    // Without a camera the list is empty, and hideFrom(0) then removes all the arrows.
    for (const Ref<NavTarget>& target : lens ? world().findAll<NavTarget>() : List<Ref<NavTarget>>{}) {
        if (!target->isEnabled() || !target->indicated) continue;
        const Vec3 seen = lens->worldToScreen(target->object().position());
        const Vec2 point = frame.screenToLocal(Vec2(seen));
        // A target in front of the camera and within the inset frame can be seen, so it needs no
        // arrow.
        if (seen.z > 0 && edge.contains(point)) continue;

        // Behind the camera the projection is mirrored through the middle.
        Vec2 way = (point - area.center()) * (seen.z > 0 ? 1.f : -1.f);
        // A target almost exactly on the line through the middle has no clear direction, so its
        // arrow goes to the bottom.
        if (length(way) < 1) way = {0, -1};
        const Vec2 half = edge.size() / 2.f;
        // Scales `way` until it meets the nearer side of the frame. For a half size of (300, 200)
        // and a way of (600, 100) the factors are 0.5 and 2; the smaller one puts the arrow at
        // (300, 50) from the centre. The tiny lower limit covers a way that runs straight along
        // one axis.
        const float reach =
            std::min(half.x / std::max(std::abs(way.x), 1e-4f), half.y / std::max(std::abs(way.y), 1e-4f));
        const Vec2 at = area.center() + way * reach;

        Mark& shown = mark(used++, arrowSize, distanceSize);
        placeAt(*shown.frame, at);
        shown.icon->text = arrowGlyph;
        shown.icon->color = target->color;
        // Only the icon is turned, not its frame, so the distance stays upright.
        turnClockwise(shown.icon->object(), toDegrees(std::atan2(way.x, way.y)));
        // The distance sits on the side of the arrow that faces the middle of the screen.
        shown.caption->get<Element>()->setAnchoredPosition(-normalize(way) * (arrowSize * 0.95f));
        // Counts height as well, unlike the ground distance on the compass bar, and is taken from
        // the camera when there is no player.
        shown.caption->text =
            distanceText(distance(navigation->player() ? navigation->player()->position() : lens->object().position(),
                                  target->object().position()));
    }
    hideFrom(used);
}

} // namespace korvanta::ui
