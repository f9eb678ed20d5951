#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Slider;
class Text;
} // namespace korvanta::ui

namespace korvanta::small_garage {

/// A car picker of its own: its own choice of car, the coin balance, and three stat sliders that glide to the car
/// on show.
/// No scene places it: the three-car garage picks its cars with `carselection`.
class CarSelector final : public Behaviour {
public:
    struct Cars {
        std::string name;
        Ref<Object> carObj;
        int price = 0;
        bool Unlocked = false;
        float Torque = 0, HorsePower = 0, BrakeTorque = 0; ///< Where the stat sliders go.
    };
    static constexpr float sliderGlide = 3; ///< Of the way to the target, each second.

    List<Cars> car;
    int TotalCar = 0;
    int CarSelected = 0;
    int Money = 5000;
    int StartMoney = 50000; ///< Shown and spent until a balance is stored.
    Ref<ui::Text> Locked, CarName, CarPrice, MoneyText;
    Ref<Object> Buy, Select, NotMoney;
    Ref<ui::Slider> CarTorqueUI, CarHpUI, CarBrakeUI;
    Ref<Behaviour> Blur;
    Ref<AudioSource> AuSource;
    AudioClipPtr ButtonSound, BuySound, NotMoneySound;

    void Previous();
    void Next();
    void genBut() { click(); }
    void BuyFunc();
    void SelectFunc();
    void BackFunc();
    void NotMoneyBack();

private:
    void start() override;
    void update() override;
    void click() const;
    void showOnly(int shown) const;
};

} // namespace korvanta::small_garage
