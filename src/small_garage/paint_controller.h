#pragma once

#include "platform/core/per_run.h"
#include "platform/render/material.h"
#include "small_garage/small_shop.h"

namespace korvanta::small_garage {

/// Whether the palette colour, or the texture, recorded for a car is one that the player owns.
bool ownsColour(const Preferences& prefs, int car);
bool ownsTexture(const Preferences& prefs, int car);

/// The three-car garage's paint shop: a palette of colours for the body, sold for coins or an advert, the car's own
/// factory colours, and the car's last finish put back when the page is left.
class paintcontroller final : public SmallShop {
public:
    struct VehicleSetting {
        Ref<Object> vehicle;
        List<Color> color_car1; ///< The factory colours; the first is the car's own.
        int price = 0;
        MaterialPtr bodymat;
        bool Bought = false;
    };
    /// `Load` looks no further than this many cars.
    static constexpr int loadedCars = 21;
    static constexpr float restoreDelay = 0.1f; ///< Seconds.

    static inline Ref<paintcontroller> instance;
    static inline PerScene<bool> selecteditem{false}; ///< The colour on show is owned and applied.

    List<Color> color; ///< The palette.
    List<int> price;   ///< Coins, by palette colour.
    List<VehicleSetting> vehicleSetting;
    int currentcar = 0, colornumber = 0;
    Color mainColor;
    MaterialPtr sparymat;
    Ref<Object> spray1;
    bool preview = false, paintapplied = false;
    bool paintitem = false;

    void SetCarSelected(int car);
    void ActiveCurrentColor(int index);
    void ActiveCurrentColor_new(int index);
    void activedefaultcolor(int index);
    void activedefaultcolor_new(int index);
    void BuyFunc();
    void unlockpaint() { askForAdvert(paintitem); }
    void back();
    void checktexture();
    void getcolor();
    void Activespray(int /*ignored*/);
    void OnDisablebuy();
    void Load();

    /// Car `car` in palette colour `number`, or in factory colour `number`; numbers outside the lists read 0.
    void givePalette(int car, int number) const;
    void giveFactory(int car, int number) const;
    /// Takes the car's body texture off.
    void bare(int car) const;
    /// Keeps `shown` as the car's colour where its model reads it, wherever it appears; a colour replaces a texture.
    void keep(int car, Color shown) const;
    void keepFactory(int car, int number) const;

private:
    void start() override;
    void update() override;
    Routine restoreSoon();
    void colourCheck();
    /// Records palette colour `colornumber` as car W's, owned.
    void record(bool withSelect);
    void paint(int car, Color shown) const;
    int W() const { return chosenCar(prefs()); }
};

} // namespace korvanta::small_garage
