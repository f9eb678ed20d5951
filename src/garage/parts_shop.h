#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/per_run.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Button;
class Image;
class Text;
} // namespace korvanta::ui

namespace korvanta::shell {
class MenuManager;
}

// The flag shop and the parts shop of the garage. Both work on the car on the stand and keep what the player won in
// the car's keys, which the car's own loaders read whenever the model appears.
namespace korvanta::garage {

/// The flag shop: one of the flag pictures on the car's flag. A flag is unlocked by a rewarded advert; another
/// advert pays coins, and the flag being looked at with them.
class Texture_Controller final : public Behaviour {
public:
    /// Read by flag number for the price and ownership, and by car number for the flag material.
    struct Vehicle_texture_settings {
        int price = 0;
        MaterialPtr flagmat;
        bool flagBought = false;
    };
    /// Flags below this number keep the ownership that the scene gives them.
    static constexpr int freeFlags = 3;
    static constexpr int advertCoins = 5000;
    static constexpr float reloadDelay = 0.1f;

    static inline Ref<Texture_Controller> instance;
    static inline PerScene<bool> gamestart{false};

    List<Vehicle_texture_settings> vehicle_texture_instance;
    Ref<Object> flagstexture_parent; ///< Child i is the button of flag i, whose picture is the flag.
    int flagnumber = 0;
    TexturePtr flagtexture, flagtexturesaved;
    bool previewbool = false, rewardcoinsbool = false;
    Ref<Object> texture_priceObj, Buy_btn, Select_btn, NotMoney;
    Ref<ui::Text> flagprice;
    Ref<shell::MenuManager> MenuManager;

    void Setflagtexture(int flag);
    void Buy_Function();
    void Buy_Function2();
    void updateflagtexture();
    void selectionflag();
    void backfromcolor();
    void loadcurrentload() {}
    void watchreward();
    void onreward();

    /// The picture of flag `flag`, from its button.
    TexturePtr pictureOf(int flag) const;

private:
    void awake() override;
    Routine reloadSaved();
    void showFlagOn(int car, const TexturePtr& picture) const;
    bool isBought(int flag) const;
};

/// The parts shop: 11 tyres, 11 rims, 16 spoilers and body kits, each previewed on the car on the stand and won by a
/// rewarded advert; neon and the flag holder are free.
class Car_Parts_customization final : public Behaviour {
public:
    struct Car_parts {
        Ref<Object> vehicle;
        List<TexturePtr> Wheels_material_array, rims_material_list;
        List<Ref<Object>> backspoliers;
        bool unlockbodykit = false;
        std::string materialName, materialName_rim;
    };
    static constexpr int tyreCount = 11, rimCount = 11, spoilerCount = 16;
    static constexpr int kitsToSwitch = 2; ///< BodyKit_Disable hides kits 1 to this.

    static inline Ref<Car_Parts_customization> instance;

    List<Car_parts> carparets_instance;
    int wheelnum = 0, rimnum = 0, spoilernum = 0;
    int selectedWheelnum = -1, selectedRimnum = -1, selectedSpoilernum = -1, previousSpoilernum = -1;
    int newnum = 0, forI = 0;
    bool BodyKit_Bool = false, Spoilerbool = false, Wheel_Select_bool = false, Rims_bool = false;
    List<Ref<ui::Image>> wheelimages, rimimages, spoilerimages;
    Sprite spriteimage, defaultimage;
    Ref<Object> selectButton_Wheel, selectWheel_Buyed, selectButton_Rim, selectButton_Buyed, selectButton_Spoiler,
        selectBuyed_Spoiler;
    List<Ref<Object>> NoAds_BodyKits, Ads_BodyKits;
    Ref<AudioSource> ausource;
    AudioClipPtr nextclip;

    void nextpart() { stepTyre(1); }
    void previouspart() { stepTyre(-1); }
    void next_part_rims() { stepRim(1); }
    void previous_part_rims() { stepRim(-1); }
    void next_part_spoiler() { stepSpoiler(1); }
    void previous_part_Spoiler() { stepSpoiler(-1); }
    /// Previews a part by its number, as tapping its picture does.
    void showTyre(int tyre);
    void showRim(int rim);
    void showSpoiler(int spoiler);

    void SelectWheel() { askForAdvert(); }
    void SelectRim() { askForAdvert(); }
    void SelectSpoiler() { askForAdvert(); }
    void Wheel_SelectBool_Enable() { Wheel_Select_bool = true; }
    void Rims_Bool_Enable() { Rims_bool = true; }
    void Spoiler_bool_active() { Spoilerbool = true; }
    void BodyKit_Bool_Enable() { BodyKit_Bool = true; }
    void bodykitactive(int kit);
    void BodyKitActive_NoAds(int kit);
    void Bodykit_NoAds();
    void BodyKit_Disable();

    void ApplySelectedWheel();
    void ApplySelectedRim();
    void ApplySelectedSpoiler();
    void Bodykit_fun();

    void BackButton_Wheels();
    void BackButton_Rims();
    void BackButton_Spoiler();
    void updatewheel() { showTyres(); }
    void updaterim() { showRims(); }
    void updatespoiler() { showSpoilers(); }
    void activeneonlight();
    void spolieractive();
    void flagsactive();
    void backflag();
    void loadspoiler();
    void tireanimation() { animateTyres(true); }
    void reverseanimation() { animateTyres(false); }

private:
    void awake() override;
    void askForAdvert();
    void stepTyre(int by);
    void stepRim(int by);
    void stepSpoiler(int by);
    void showTyres();
    void showRims();
    void showSpoilers();
    void refreshButtons();
    /// Takes the tyre, rim and spoiler won for the car on the stand from its own keys: parts are won per car.
    void loadWon();
    void highlight(const List<Ref<ui::Image>>& images, int chosen) const;
    void showKitButtons();
    void fitKit(int car, int kit);
    void fitChosenKit();
    void storeWon(int won, const std::string& numberKey, const std::string& wonKey, std::string_view lastKey);
    void savebodykit();
    void animateTyres(bool shown);
};

} // namespace korvanta::garage
