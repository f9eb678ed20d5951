#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta::ui {
class Slider;
class Text;
} // namespace korvanta::ui

namespace korvanta::shell {
class MenuManager;
}

namespace korvanta::vehicles {
class Zelt_CarControllerV3;
}

namespace korvanta::small_garage {

class paintcontroller;

/// The three-car garage's manager: the stand that the player pages through, buying a car with coins or an advert,
/// choosing the car to drive, and camber and suspension on the car on the stand.
class carselection final : public Behaviour {
public:
    struct VehicleSetting {
        Ref<Object> vehicle; ///< The showroom model; made with the garage.
        int price = 0;       ///< Coins.
        bool Unlocked = false;
        List<float> statsvalue; ///< The fill of the three stat bars, 0 to 1.
    };

    static constexpr int advertCoins = 200;
    static constexpr int startingCoins = 500;
    static constexpr float firstRunDelay = 6;    ///< Seconds before the first page opens on a first run.
    static constexpr float handOverDelay = 0.1f; ///< Seconds, with a `LatencyTime`.
    static constexpr float leastSuspension = 0.2f;
    static constexpr int standLayer = 14; ///< Kept clear of the default layer.

    static inline Ref<carselection> instane;

    Template vehicle; ///< The garage model; its children 0 to 2 are the three cars.
    Ref<Object> garagevehicle;
    List<Ref<Object>> Cars;
    List<VehicleSetting> vehicleSetting;
    int carnum = 0;
    int CarSelected = 0;
    int Money = 5000; ///< Cars below this price light the Buy label.
    bool garage = false, careerbool = false;
    bool caritem = false, coinitem = false;
    float FrontCamber = 0, BackCamber = 0, Frontsuspension = 0;
    float LatencyTime = 0;
    Ref<paintcontroller> carcolormanage;
    List<Ref<Object>> mesh_for_sticker;
    Ref<ui::Slider> slidersusp;

    Ref<Object> menu; ///< A panel with an image; its child 0 is the first page.
    Ref<Object> gametutorialpanel, stats, stats_cars, permissiondailog;
    Ref<Object> carpriceObj, Buy, rewadedvideobtn, Select, NotMoney;
    Ref<Object> Selected_mark; ///< Shown while the car on the stand is the one chosen for play.
    Ref<ui::Text> CarPrice, MoneyText;
    Ref<Object> Locked;
    Ref<shell::MenuManager> menuobj;
    int TotalCar = 0;

    void next();
    void prev();
    void BuyFunc();
    void selectcar();
    void unlockcars();
    void givecoins();
    void Givevehicle(int car);
    void updatecars();
    void updatecar();
    void settings_back() { updatecar(); }
    void garagebtn(int entered);
    void menu_home();
    void setcareerbool(bool on) { careerbool = on; }
    void back();
    void BackFunc();
    /// Marks the car on the stand when it is the one chosen for play, as the main garage does.
    void showChosen();
    void driving_select(std::string style);
    void meshcolliderforstrickerdetection();
    void meshcolliderforstrickerback();
    void showpermissionpanel();
    void show();
    void suspension(float travel);
    void move();
    void SetFrontCamber(float camber);
    void SetBackCamber(float camber);
    void backupgrade();
    void avatorpaneldialog();

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void showCar(int shown);
    void showStand();
    void fillStats(const Ref<Object>& panel);
    void showOwned();
    void own();
    void handOver();
    Routine handOverSoon();
    std::string modelName() const;
    Ref<vehicles::Zelt_CarControllerV3> controllerOf(int car) const;
    void setCamber(bool front, float camber);

    bool standLayerMet = true; ///< Whether the default layer met the stand's before the garage started.
};

} // namespace korvanta::small_garage
