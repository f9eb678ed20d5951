#pragma once

#include "platform/render/camera.h"
#include "platform/scene/signals.h"
#include "platform/ui/fan.h"

// The HUD's navigation: a minimap, a compass bar and arrows to what is out of sight, all following one camera and one
// player. They are elements on a canvas and are drawn with the rest of it.
namespace korvanta::ui {

/// Something that the navigation points at: an icon on the maps, a mark on the compass bar and, while it is out of
/// sight, an arrow at the edge of the screen. It stands where its object stands.
class NavTarget final : public Component {
public:
    std::string glyph; ///< A character of the icon font.
    Color color = colors::white;
    std::string label; ///< Beside its icon, on a map that labels its icons.
    bool onMaps = true, onCompass = true, indicated = true;
};

/// A way of following the player: the camera whose heading the navigation shows, and what it treats as the player.
class HudPlayerCamera final : public Component {
public:
    Ref<Camera> camera;
    Ref<Object> player;

    /// Makes this the one that the navigation above it follows, seeing through `given`.
    void use(Ref<Camera> given);
};

/// The root of the navigation. The minimap, the compass bar and the indicators at or below it follow its camera.
class HudNavigation final : public Component {
public:
    Ref<HudPlayerCamera> following;
    /// Raised in each frame before the parts look, so that the game can move what they show.
    Signal<> onRefresh;

    Ref<Camera> camera() const { return following ? following->camera : nullptr; }
    Ref<Object> player() const { return following ? following->player : nullptr; }
    /// Whether there is a camera and a player to follow.
    bool isReady() const { return camera() && player(); }
    /// Degrees clockwise from +Z, the map's north, in which the camera looks.
    float heading() const;

private:
    void lateUpdate() override;
};

/// Degrees clockwise from +Z in which `from` sees `to`, on the ground.
float bearingTo(Vec3 from, Vec3 to);

/// Shared by the parts: the navigation they follow and the pool of small objects that they place in each frame.
class NavigationPart : public Component {
public:
    Ref<HudNavigation> navigation; ///< The nearest one above, unless set.
    Font iconFont = Font::Icons;
    Color shadow = rgb(0x081022, 0.55f);

protected:
    void awake() override;
    /// Shows the pooled marks from `used` on and hides the rest.
    void hideFrom(std::size_t used);
    /// The pooled mark numbered `index`, made the first time: an icon with a line of text under it.
    struct Mark {
        Ref<Element> frame;
        Ref<Text> icon, caption;
    };
    Mark& mark(std::size_t index, float iconSize, float captionSize);
    /// Puts the middle of `element` at a point of its parent's own space.
    static void placeAt(Element& element, Vec2 point);

    Ref<Object> marks; ///< Holds the pool.

private:
    std::vector<Mark> pool;
};

/// A window onto a map picture: round or square, north up or turning with the camera, the player's arrow on it and
/// the targets' icons, which it hides at its edge.
class MapView final : public NavigationPart {
public:
    TexturePtr map;
    Rect mapArea;                ///< The ground, (x, z) in metres, that the picture shows, north at the top.
    bool round = true;           ///< Otherwise it fills its element.
    bool turnsWithCamera = true; ///< Otherwise north stays up.
    float metresAcross = 260;    ///< Over its element's width.
    Ref<Camera> view;            ///< A camera looking straight down, whose place and size choose what is shown.
    std::string playerGlyph;     ///< Of the player's arrow, which points up when he faces the way of the map's top.
    Color playerColor = colors::white;
    std::string northLetter; ///< Kept on the rim of a round map where north lies, while the map turns.
    Color northColor = colors::white;
    float iconSize = 34, playerSize = 40;
    bool labels = false; ///< Shows the targets' labels under their icons, or over them where that is clear, but
                         ///< for one that would run over an icon, another label or off the map.
    float labelSize = 20;

    /// Metres of ground to a unit of its element.
    float metresPerUnit() const;
    /// The ground point (x, z) at the middle of its element.
    Vec2 middle() const;
    /// Degrees clockwise from north at which the map's top points.
    float topHeading() const;
    /// From its element's own space to the ground and back.
    Vec2 groundAt(Vec2 point) const;
    Vec2 pointOf(Vec2 ground) const;

private:
    void awake() override;
    void lateUpdate() override;
    void paintPicture();

    Ref<Fan> picture;
    Ref<Element> arrow, north;
};

/// A strip, at the top of the screen, that shows the compass points and the bearings of the targets as the camera
/// turns. Letters, ticks and icons fade towards its ends.
class CompassBar final : public NavigationPart {
public:
    float degreesAcross = 150;
    float letterSize = 26, iconSize = 30;
    Color letterColor = colors::white, northColor = colors::white;

private:
    void awake() override;
    void lateUpdate() override;

    struct Point {
        Ref<Element> frame;
        float bearing;
    };
    std::vector<Point> points;
};

/// Arrows at the edge of the screen that point to the targets out of sight, each with its distance in metres.
class MarkerIndicators final : public NavigationPart {
public:
    std::string arrowGlyph; ///< An arrow that points up.
    float arrowSize = 48, distanceSize = 20;
    float edgeInset = 56; ///< Canvas units between an arrow and the edge.

private:
    void lateUpdate() override;
};

} // namespace korvanta::ui
