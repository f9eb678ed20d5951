#pragma once

#include "platform/render/material.h"
#include "small_garage/small_shop.h"

namespace korvanta::garage {
class CameraController1;
}

namespace korvanta::small_garage {

/// The three-car garage's plate styles: a style picture on the number plates, with black or white letters to suit
/// it, bought once for all cars with coins or an advert.
class platecontroller final : public SmallShop {
public:
    struct VehicleSetting {
        Ref<Object> vehicle;           ///< Its number plates carry the letters.
        List<TexturePtr> Texture_car1; ///< The first is the car's own plate.
        MaterialPtr bodymat;           ///< The plates' material.
        bool Bought = false;
    };

    static inline Ref<platecontroller> instance;

    List<TexturePtr> textureplate;
    List<int> price;
    List<VehicleSetting> vehicleSetting;
    int currentcar = 0, platetexturenumber = 0;
    TexturePtr maintexture;
    bool platebool = false;
    Ref<garage::CameraController1> cam;
    bool plateitem = false;

    void ActiveCurrentColor(int index);
    void BuyFunc();
    void plateunlock() { askForAdvert(plateitem); }
    void back();
    void reset();
    void coloscheck();
    void updatecolors();

private:
    void start() override;
    void update() override;
    void letter(int style) const;
    void own();
    void styleOn(int car, const TexturePtr& style) const;
};

/// The three-car garage's upgrade store: the camber and suspension panels, which open for good once bought, eight
/// engines and a row of horns. Engines and horns are kept as owned; they change nothing on a car.
class upgradestore final : public SmallShop {
public:
    static constexpr int engineCount = 8;
    static constexpr int camberCover = 7, suspensionCover = 5; ///< Children of each panel's controls.
    /// The children of the received-item panel that show each kind.
    enum Picture { enginePicture = 1, hornPicture = 2, camberPicture = 3, suspensionPicture = 4 };
    static constexpr int highestHorn = 14;

    static inline Ref<upgradestore> instance;

    Ref<Object> CamberPanel, suspensionpanel;
    List<int> price; ///< The two panels, by the number that their button passes.
    List<int> EnginePrice, horanprice;
    bool camberbool = false, suspensionbool = false, enginebool = false, hornbool = false;
    int selected = 0, enginenumber = 0, hornnumberinput = 0;
    Ref<Object> engineset1, engineset2; ///< Engines 0 to 3 and 4 to 7; child 0 of each is its highlight.
    bool camberitem = false, suspensionitem = false, engineitem = false, hornitem = false;
    Ref<Object> NotMoneyupgrade;

    void openCamberPanel(int index);
    void opensuspenion(int index);
    void Enginenumber(int index);
    void hornnumber(int index);
    void setcamberbool() { mode(camberbool); }
    void setsuspensionbool() { mode(suspensionbool); }
    void setenginebool() { mode(enginebool); }
    void sethornbool() { mode(hornbool); }
    void BuyFunc();
    void upgrade_unlock();
    void selectengine();
    void back() { showAdvertButton(reward_btn, false); }

private:
    void start() override;
    void update() override;
    void mode(bool& chosen);
    void openPanel(const Ref<Object>& panel, int cover, std::string_view unlockedKey, int index);
    void cover(const Ref<Object>& panel, int child, bool on) const;
    void receive(Picture picture);
    void recordHorn();
    /// The purchase steps after the coins: for the mode in force, with or without them.
    void grantCamber();
    void grantSuspension();
    void grantEngine();
    void grantHorn();
    Ref<Object> engineButton(int engine) const;
    int priceOf(const List<int>& list, int index) const { return list.hasIndex(index) ? list[index] : 0; }
};

} // namespace korvanta::small_garage
