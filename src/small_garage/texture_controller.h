#pragma once

#include "platform/core/per_run.h"
#include "platform/render/material.h"
#include "small_garage/small_shop.h"

namespace korvanta::small_garage {

class paintcontroller;

/// The three-car garage's texture and flag shop: body textures and flags for the chosen car, sold for coins or an
/// advert, and a saved livery put back when it was the car's last finish. It shares the body materials with the
/// paint shop, whose palette it uses to put a colour finish back.
class textureController final : public SmallShop {
public:
    struct VehicleSetting {
        Ref<Object> vehicle;
        List<TexturePtr> Texture_car1; ///< The car's own body textures; the first is its default.
        List<TexturePtr> flag;         ///< The car's own flags; the first is its default.
        MaterialPtr bodymat, flagmat;
        bool Bought = false;
    };
    /// `nullflag` looks no further than this many cars.
    static constexpr int flaggedCars = 21;
    static constexpr float restoreDelay = 0.1f; ///< Seconds.

    static inline Ref<textureController> instance;
    static inline PerScene<bool> selecteditem{false}; ///< The texture or flag on show is owned and applied.

    List<TexturePtr> texturecar;
    List<int> price;
    List<TexturePtr> flagstexture;
    List<int> flagprice;
    List<Color> color; ///< Tints of a texture; the shop always picks the first.
    List<VehicleSetting> vehicleSetting;
    int currentcar = 0, texturenumber = 0, flagnumber = 0;
    TexturePtr maintexture, flagmaintexture;
    Color mainColor;
    bool flagbool = false, preview = false, textureapplied = false, runonce = false;
    Ref<paintcontroller> paintscript;
    bool textureitem = false, flagitem = false;
    Ref<Object> reward_btn_2; ///< The flag advert button; `reward_btn` is the texture's.
    Ref<Object> checkprefebvalue;
    std::string savePath;

    void ActiveCurrentColor(int index);
    void Activeflag(int index);
    void setboolvalue(bool flags) { flagbool = flags; }
    void BuyFunc();
    void skinunlock();
    void back();
    void checktexture();
    void closecustome();
    void nulltexture(int index);
    void defaulttexture();
    void nullflag();
    void OnAwake() { currentcar = W(); }
    void SetCarSelected(int car);

private:
    void start() override;
    void update() override;
    void textureCheck();
    void flagCheck();
    Routine restoreSoon();
    void loadLivery();
    void buyTexture();
    void buyFlag();
    void dress(int car, const TexturePtr& texture, int tint) const;
    void flagOn(int car, const TexturePtr& picture) const;
    /// Shows or hides the flag on the car's model; the car keeps it, as the garage's flag shop does.
    void flyFlag(int car, bool flown) const;
    /// The flag on show is the car's from now on.
    void keepFlag(int car) const;
    void textureOn(int car, const TexturePtr& texture) const;
    TexturePtr stored(const List<TexturePtr>& list, int number) const;
    int W() const { return chosenCar(prefs()); }
    const Ref<Object>& advertButton() const { return flagbool ? reward_btn_2 : reward_btn; }
};

} // namespace korvanta::small_garage
