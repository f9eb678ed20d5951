#pragma once

#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta::ui {
class Text;
}

namespace korvanta::shell {
class MenuManager;
}

namespace korvanta::garage {

/// The menu's garage: the cars on the showroom stand, which the player pages through, buys with coins or unlocks by
/// an advert, and chooses to drive.
class car_selection final : public Behaviour {
public:
    struct VehicleSetting {
        Ref<Object> vehicle; ///< The showroom model, named by the car's number; made with the garage.
        int price = 0;       ///< Coins.
        MaterialPtr bodymat, mirror_mat, neon_mat;
        bool Unlocked = false;
        List<float> statsvalue;
        std::string title; ///< The name shown on the stand.
    };

    /// The page buttons cycle through the first ten cars, however many there are.
    static constexpr int pagedCars = 10;
    /// The models stand at this share of their size, turned this far about the vertical.
    static constexpr float modelScale = 0.7116094f, modelYaw = 1.0739185f; ///< Radians.

    static inline Ref<car_selection> instance;

    List<Template> Cars;
    List<VehicleSetting> vehicleSetting;
    int carnum = 0;
    int CarSelected = 0;
    int Money = 5000; ///< The starting coins, and the least price that an advert can unlock.
    bool garage = false, careerbool = false, carrewardbool = false;

    Ref<Object> Buy_carbtn, Select_carbtn, customizationbtn, detail_tuning_btn, customiztion_home_btn;
    Ref<Object> Car_price_Object, rewadedvideobtn, NotMoney;
    Ref<ui::Text> coins, CarPrice, CarName;
    Ref<Object> Selected_mark; ///< Shown while the car on the stand is the one chosen for play.
    Ref<Object> parent, carpointrest, getcar;
    Ref<AudioSource> AuSource;
    AudioClipPtr BuySound, Buynextcar;
    Ref<shell::MenuManager> MenuManager;
    float timer = 0;
    bool stop = false;

    void nextcar();
    void previouscar();
    void Buy_Function();
    void selectcar();
    void watchreward();
    void onreward();
    void garagebtn() { garage = true; }
    void backtohome();
    void updatecash();
    void updatecars();

private:
    void awake() override;
    void makeModels();
    void loadOwnership();
    void turnPage();
    void showCar();
    void unlock();
    void showChosen();
    bool owns(int car) const { return vehicleSetting.hasIndex(car) && vehicleSetting[car].Unlocked; }
};

} // namespace korvanta::garage
