/*
 * Sets up a heads-up display with a round minimap, a compass bar and edge indicators, then turns
 * the player and checks where icons, letters and arrows end up. The constructor builds the tree
 * and runs one frame; a test then places targets, calls face() and runs another frame, because the
 * parts follow the world only when a frame runs. Positions are read from the children the parts
 * make for their marks, in each part's own units. On the ground, x is east and z is north.
 */
#include "platform/ui/hud_navigation.h"

#include "content/screens/theme.h"
#include "platform/device/device.h"
#include "support/world_test.h"

namespace korvanta::ui {
namespace {

/// A camera 3 m behind a player, both facing `heading`, with a minimap, a compass bar and indicators over them.
class Navigation : public WorldTest {
protected:
    Navigation() {
        player = world.create("Player");
        lens = world.create("Camera").add<Camera>();
        face(0);
        Object& canvas = screen(world.create("HUD")).object();
        Object& root = canvas.addChild("Navigation");
        root.add<Element>().stretch();
        navigation = root.add<HudNavigation>();
        root.add<HudPlayerCamera>().player = player;
        // Gives the display its camera directly, so the tests do not depend on how one would be
        // found.
        root.get<HudPlayerCamera>()->use(lens);

        Object& mapHolder = root.addChild("Minimap");
        // 200 units across for 200 metres gives one unit to a metre and a frame with a radius of
        // 100, so expected places can be read straight off the targets' positions.
        mapHolder.add<Element>().setSize({200, 200});
        map = mapHolder.addWith<MapView>([](MapView& view) {
            view.mapArea = {{-500, -500}, {500, 500}};
            view.metresAcross = 200; // a metre to a unit
            view.playerGlyph = "^";
            view.northLetter = "N";
        });
        Object& barHolder = root.addChild("Compass");
        barHolder.add<Element>().setSize({600, 60}).setPivot(at::top); // as a bar pinned to the top is
        bar = barHolder.add<CompassBar>();
        Object& edgeHolder = root.addChild("Indicators");
        edgeHolder.add<Element>().stretch();
        indicators = edgeHolder.addWith<MarkerIndicators>([](MarkerIndicators& arrows) { arrows.arrowGlyph = "^"; });
        runFrames(1);
    }

    void face(float heading, Vec3 at = {}) {
        player->setPose({at, fromEuler(0, heading, 0)});
        // The offset turns with the heading: at 0 the camera stands at (0, 2, -3), at 90 at (-3,
        // 2, 0), and it looks down by 10 degrees.
        lens->object().setPose({at + fromEuler(0, heading, 0) * Vec3{0, 2, -3}, fromEuler(10, heading, 0)});
    }
    NavTarget& target(std::string_view name, Vec3 at) {
        NavTarget& made = world.create(name, at).add<NavTarget>();
        made.glyph = "*";
        made.label = std::string(name);
        return made;
    }

    /// The shown marks of a part, by their icon, and where they are in its own space.
    static std::vector<std::pair<std::string, Vec2>> marksOf(const Component& part) {
        // Hidden marks are skipped, and the rest keep the order of the children. The caption is
        // what the part wrote there: a label on the map, possibly empty, or a distance such as
        // "120 m" on an indicator.
        std::vector<std::pair<std::string, Vec2>> found;
        for (const Object* mark : part.object().find("Marks")->children())
            if (mark->isActive())
                found.emplace_back(mark->find("Caption")->get<Text>()->text, Vec2(mark->localPosition()));
        return found;
    }
    // A letter that is missing or hidden gives NaN. Comparisons with NaN are false, so a check on
    // a place fails by itself, and isnan() can ask for the absence.
    Vec2 placeOf(const std::string& name, Vec2 fallback = Vec2{NAN}) const {
        for (const Object* child : bar->object().children())
            if (child->name() == name && child->isActive()) return Vec2(child->localPosition());
        return fallback;
    }

    Ref<Object> player;
    Ref<Camera> lens;
    Ref<HudNavigation> navigation;
    Ref<MapView> map;
    Ref<CompassBar> bar;
    Ref<MarkerIndicators> indicators;
};

TEST_F(Navigation, TheMinimapTurnsWithTheCameraAndRoundTripsItsPoints) {
    face(0);
    runFrames(1);
    EXPECT_NEAR(map->topHeading(), 0, 0.01f);
    EXPECT_THAT(Vec3(map->groundAt({0, 50}), 0), IsNear(Vec3(0, 50, 0), 0.01f)) << "north is up";
    face(90);
    runFrames(1);
    EXPECT_NEAR(map->topHeading(), 90, 0.01f);
    EXPECT_LT(map->object().find("North")->localPosition().x, -50) << "facing east, north is on the left of the rim";
    EXPECT_THAT(Vec3(map->groundAt({0, 50}), 0), IsNear(Vec3(50, 0, 0), 0.01f)) << "facing east, east is up";
    EXPECT_THAT(Vec3(map->groundAt({50, 0}), 0), IsNear(Vec3(0, -50, 0), 0.01f)) << "and south to the right";
    // Points off both axes, read while the map is turned by 90 degrees, so that a swapped axis or
    // a wrong sign cannot cancel out.
    for (const Vec2& ground : {Vec2{12, -40}, Vec2{-70, 3}})
        EXPECT_THAT(Vec3(map->groundAt(map->pointOf(ground)), 0), IsNear(Vec3(ground, 0), 0.01f));
    // The picture's corners lie on the round frame and read the map where they show it.
    const Fan& picture = *map->object().find("Map picture")->get<Fan>();
    // Enough corners to pass for a circle; the check also keeps the loop below from passing on an
    // empty picture.
    ASSERT_GE(picture.corners.size(), 32u);
    for (std::size_t i = 0; i < picture.corners.size(); ++i) {
        EXPECT_NEAR(length(picture.corners[i]), 100, 0.01f);
        // The map area runs from -500 to 500, so ground (50, 0) must read the picture at (0.55,
        // 0.5).
        EXPECT_THAT(Vec3(picture.uvs[i], 0),
                    IsNear(Vec3((map->groundAt(picture.corners[i]) + 500.f) / 1000.f, 0), 1e-4f));
    }
}

TEST_F(Navigation, TheMinimapShowsOnlyTheIconsInsideItsFrame) {
    target("Near", {30, 0, 40});
    // Its distance is about 127 m, beyond the radius of 100, though each coordinate alone would
    // fit.
    target("Corner", {90, 0, 90}); // inside the square, outside the circle
    // Even with onMaps set, a target 400 m away gets no mark on this map.
    target("Far", {0, 0, 400}).onMaps = true;
    face(0);
    runFrames(1);
    const auto shown = marksOf(*map);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(Vec3(shown[0].second, 0), IsNear(Vec3(30, 40, 0), 0.01f));
    EXPECT_TRUE(map->object().find("Player arrow")->isActive()) << "his arrow is in the middle";
}

TEST_F(Navigation, TheMapsLabelsNeverRunOverOneAnotherNorOffTheMap) {
    // A square frame, so that the labels are tested against straight edges.
    map->round = false;
    map->labels = true;
    target("Archery 2", {0, 0, 30});
    // Only about 4 units from the icon before it, far less than a label takes up.
    target("Archery 3", {4, 0, 31});
    target("Harbour", {-60, 0, -30});
    target("Scuba Dive", {0, 0, -80}); // its icon is on the map, its label would hang below the frame
    face(0);
    runFrames(1);
    // Marks follow the order in which the targets were made. A label without room leaves an empty
    // caption, while its icon stays.
    const auto shown = marksOf(*map);
    ASSERT_EQ(shown.size(), 4u) << "every icon stays";
    EXPECT_EQ(shown[0].first, "") << "the first label would lie under the second icon, which stands by it";
    EXPECT_EQ(shown[1].first, "Archery 3") << "and the second goes over its icon, clear of both";
    EXPECT_EQ(shown[2].first, "Harbour");
    EXPECT_EQ(shown[3].first, "");
}

TEST_F(Navigation, TheCompassBarFollowsTheHeading) {
    target("Tower", {100, 0, 100}); // bearing 45
    face(0);
    runFrames(1);
    EXPECT_NEAR(placeOf("N").x, 0, 0.01f);
    EXPECT_LT(placeOf("N").y, 0) << "within the bar, below its top";
    EXPECT_GT(placeOf("NE").x, 0) << "east lies to the right";
    EXPECT_TRUE(std::isnan(placeOf("S").x)) << "south is behind, off the bar";
    ASSERT_EQ(marksOf(*bar).size(), 1u);
    // The bar shows degreesAcross degrees on 600 units, so 45 degrees lie at 45 x 600 /
    // degreesAcross. From the camera, 3 m back, the bearing would be about 44.2; the tolerance
    // therefore demands that it is taken from the player.
    EXPECT_NEAR(marksOf(*bar)[0].second.x, 45 * 600 / bar->degreesAcross, 0.1f);
    const Object& mark = *bar->object().find("Marks")->children().front();
    EXPECT_TRUE(bar->object().get<Element>()->screenRect().contains(mark.get<Element>()->screenRect().center()))
        << "the icons stay on the bar";

    face(200);
    runFrames(1);
    // South is at 180, 20 degrees to the left of heading 200. The tower at 45 is then 155 degrees
    // away.
    EXPECT_NEAR(placeOf("S").x, -20 * 600 / bar->degreesAcross, 0.1f);
    EXPECT_TRUE(marksOf(*bar).empty()) << "the tower is behind";
}

TEST_F(Navigation, ArrowsPointToWhatIsOutOfSightWithItsDistance) {
    target("Ahead", {0, 1, 30});
    // 120 m from the player but 117 m from the camera, so the caption shows which of the two the
    // distance is measured from.
    target("Behind", {0, 1, -120});
    target("Right", {80, 1, 5});
    face(0);
    runFrames(1);
    const auto arrows = marksOf(*indicators);
    ASSERT_EQ(arrows.size(), 2u) << "nothing points to what is in sight";
    std::map<std::string, Vec2> at(arrows.begin(), arrows.end());
    // Arrows sit on a frame drawn in from the edges by edgeInset; these are its half width and
    // half height, counted from the middle.
    const Vec2 half = indicators->object().get<Element>()->size() / 2.f - indicators->edgeInset;
    // Checked first, because operator[] on a map would add a missing caption at (0, 0) and go on.
    ASSERT_TRUE(at.contains("120 m"));
    EXPECT_NEAR(at["120 m"].y, -half.y, 0.5f) << "behind is at the bottom edge";
    ASSERT_TRUE(at.contains("80 m"));
    EXPECT_NEAR(at["80 m"].x, half.x, 0.5f) << "to the right, at the right edge";
}

} // namespace
} // namespace korvanta::ui
