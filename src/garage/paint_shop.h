#pragma once

#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Slider;
class Text;
} // namespace korvanta::ui

namespace korvanta::shell {
class MenuManager;
}

// The paint page of the garage, and the recolouring of the car at hand in the city.
namespace korvanta::garage {

/// The garage's paint shop: swatches for the body (the first four free, the rest for coins or an advert), the car's
/// own factory colours and a palette, neon, glass tint and gloss. Colours go straight onto the car's materials, and
/// into its keys so that they come back after a restart.
class Paint_controller final : public Behaviour {
public:
    /// A swatch's price and ownership; an entry, read by car number, also holds that car's factory colours.
    struct Vehicle_color_settings {
        List<Color> color_car1;
        int price = 0;
        bool Bought = false;
        bool flagBought = false;
    };
    /// Swatches below this number keep the price and ownership that the scene gives them.
    static constexpr int freeSwatches = 4;
    static constexpr int swatchPrice = 1000; ///< Coins, for every swatch from `freeSwatches` on.
    static constexpr float restoreDelay = 0.1f, neonRestoreDelay = 0.05f;

    static inline Ref<Paint_controller> instance;

    List<Color> car_colors;
    Color mainColor, neonmainColor, mirrortintcolor;
    int colornumber = 0;
    Ref<Object> colors; ///< Child i is swatch i; its image's colour is the swatch's.
    Ref<Object> paint_priceObj, Buy_btn, Select_btn, reward_btn;
    List<Vehicle_color_settings> vehicle_color_instance;
    Ref<ui::Slider> slidertint;
    float Glossiness = 0;
    Ref<Object> NotMoney;
    int currentcar = 0;
    int SelectedLivery = 0;
    Ref<AudioSource> ausource;
    AudioClipPtr paintclip, buyclip;
    Ref<ui::Text> colorprice;
    bool colorrewardbool = false;
    Ref<shell::MenuManager> MenuManager;

    void SetFinalColor(int index);
    void Buy_Function();
    void watchreward();
    void onreward();
    void SetFinalColor_neon(int index);
    void activedefaultcolor(int index);
    void ActiveCurrentColor_new(int index);
    void OnTintChanged(float ignored);
    void painttype(float smooth);
    void backfromcolor();
    /// Opening the page: the shop works on the car that now stands in the garage.
    void openFor(int car);

    void updatecolors();
    void savecolors();
    void updateneoncolors(int index);
    void savecolorneon();
    void defaultcolr();
    void Load();
    Routine loadcolorsaved();
    Routine loadcolorneonsaved();

    /// The colour of a swatch; white for one that is not there.
    Color swatchColor(int index) const;

private:
    void start() override;
    void own(int swatch);
    bool isBought(int swatch) const;
    /// The car's stored body colour, or its factory paint when none was ever stored.
    Color storedBody(int car) const;
};

/// The city's quick recolouring of the car at hand: colours, wheels, and a rainbow that changes by itself.
class carcolorcontroller final : public Behaviour {
public:
    struct VehicleSetting {
        int price = 0;
        MaterialPtr bodymat, wheelmat;
        bool Bought = false;
    };

    List<Color> color;
    List<TexturePtr> texture;
    List<VehicleSetting> vehicleSetting;
    bool rgb = false;
    float changeInterval = 1; ///< Seconds.

    void setcolor(int index);
    void setwheel(int index);
    void rgbcolor() { rgb = !rgb; }
    void ApplyRGBEffect(Color picked);

private:
    void start() override;
    Routine cycle();
    const VehicleSetting* atHand() const;
};

} // namespace korvanta::garage
