#pragma once

#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

#include <optional>

namespace korvanta {
inline namespace render {
class TextRenderer;
}
inline namespace storage {
class Preferences;
}
} // namespace korvanta

namespace korvanta::ui {
class InputField;
}

namespace korvanta::vehicles {
class Zelt_CarControllerV3;
}

// The parts of a car model that put back what the player chose for that car, whenever the model appears: in the
// garage and in the city, after a restart too. Each reads the car's number from its model's name, so that the choices
// of one car never show on another. The shops only write the keys.
namespace korvanta::garage {

/// Where a car model keeps its children, which the loaders and the shops rely on.
namespace layout {
inline constexpr int spoilers = 0, bodyKits = 1, neon = 2, flag = 3;
inline constexpr int spoilerCount = 16;
/// The plain body and the two kits.
inline constexpr int bodyKitCount = 3;
inline constexpr std::string_view wheelModels = "Chassis/Wheel Models", wheelColliders = "Wheel Colliders";
} // namespace layout

/// Reads, once for a save, which cars showed a flag when one key also said which flags were bought.
void settleFlagKeys(Preferences& prefs);
/// Reads, once for a save, the one wheel size that every sized car shared into each car's own.
void settleWheelSizes(Preferences& prefs);

/// The number of the car whose model `model` is, or what it holds within it: the name read as a whole decimal
/// number. Empty for any other name.
std::optional<int> carNumberOf(const Object& model);

/// A car's tyre, rim and body materials, its neon and flag materials, and the lists of tyres, rims and flags that
/// the shops choose from.
class Loadcolor final : public Behaviour {
public:
    MaterialPtr tiretexture, rimtexture, bodymat;
    MaterialPtr neonmat, flagmat;
    MaterialPtr glassmat;          ///< The windows, which the paint shop tints.
    MaterialPtr platemat;          ///< The plates' style picture, behind their letters.
    List<Ref<Object>> platestyles; ///< The panels that wear it, shown once a style was chosen.
    Color factoryColor;            ///< The body's own paint, which a car keeps until the player paints it.
    List<TexturePtr> tyres, rims, flags;
    List<TexturePtr> bodytextures, platetextures; ///< What the workshop sells for the body and the plates.
};

/// Puts back the car's spoiler, body kit, neon and flag, and the looks on its materials: body and neon colour, tyre,
/// rim, flag picture and livery. It works on the children of the model that carries it.
class loadbodydata : public Behaviour {
public:
    Ref<Object> spoilerpart, bodykit, neonlight, flag;
    int value = 0;     ///< The spoiler.
    int number = 0;    ///< Not read.
    int carnumber = 0; ///< Taken from the model's name.
    int bodykitnumber = 0;

    /// Shows the spoiler, kit, neon and flag that the car's keys name.
    void loadParts();
    /// Gives the car's materials the colours and pictures that its keys name.
    void loadLooks() const;

protected:
    void awake() override;
};

/// The same, on a car model's root, finding its holders among its children.
class loadspoiler final : public loadbodydata {
private:
    void awake() override;
};

/// Makes its spoilers the first time that it is shown, each under its parent and at its place.
class loadoncespolier final : public Behaviour {
public:
    List<Template> spoiler;
    List<Ref<Object>> parent, spwanposition;
    Ref<Object> activespoiler; ///< The last made.

private:
    void awake() override;
};

/// Makes its body kit the first time that it is shown.
class loadactivebodykit final : public Behaviour {
public:
    Template bodykit;
    Ref<Object> parent, spwanposition;
    Ref<Object> activebody;

private:
    void awake() override;
};

/// Lets an animation event stop the body-kit holder's animation.
/// No scene places it: no body-kit holder of ours has an animation to stop.
class bodykitanimdisable final : public Behaviour {
public:
    void disableanim();
};

/// A number plate: the stored text in the colour of the chosen plate style.
class numberplate final : public Behaviour {
public:
    Ref<TextRenderer> numberplatetxt;

    /// Black or white lettering for a plate style, or none for a style that keeps its colour.
    static std::optional<Color> letteringOf(int style);

private:
    void awake() override;
};

/// The plate editor: it writes the player's text onto every plate it holds.
class TextController final : public Behaviour {
public:
    static constexpr int longestText = 10; ///< Letters that fit on a plate.

    List<Ref<TextRenderer>> numberplates, frontplate;
    Ref<Object> inputfield;
    Ref<ui::InputField> input;
    bool editnumberplate = false; ///< While set, the plates follow the stored text.

    /// The button that opens the editor: its field starts from the stored text, which the plates then follow.
    void edit();
    /// The editor's confirm button.
    void done();
    /// Writes the stored text to every plate, empty when none was stored.
    void display();
    void settextcolor(int /*style*/) {}

private:
    void awake() override;
    void update() override;
    void write(const std::string& text);
};

/// The camber, suspension and wheel size that were saved for its car, once the model has settled.
class detailwheelloader final : public Behaviour {
public:
    static constexpr float loadDelay = 0.2f; ///< Seconds.

    std::string carname; ///< The model's name, which begins the tuning keys.
    Ref<vehicles::Zelt_CarControllerV3> carcontroller;
    float FrontCamber = 0, BackCamber = 0, Frontsuspension = 0, offset = 0;
    int carnum = 0;
    bool once = false;

    void Load();

private:
    void awake() override;
    void update() override;
};

/// Camber and suspension from the keys of a named car, saved or not, when it first appears.
/// No scene places it: the cars take their camber and suspension from `detailwheelloader`, which reads the same keys.
class DetailsLoader final : public Behaviour {
public:
    std::string CarName;
    Ref<vehicles::Zelt_CarControllerV3> CarController;

private:
    void awake() override;
};

} // namespace korvanta::garage
