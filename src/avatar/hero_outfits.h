#pragma once

#include "platform/animation/skeleton.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
} // namespace korvanta

namespace korvanta::avatar {

/// Shows the man or the woman of a scene, as the creator's gender says.
class SelectCharacter final : public Behaviour {
public:
    Ref<Object> MaleCharacter, FeMaleCharacter;

private:
    void onEnable() override;
};

/// What one hero model can wear.
struct Charactorsetting {
    MaterialPtr charactor; ///< The shirt's cloth; its main texture is the shirt.
    List<Ref<Object>> hats, bags;
    List<Ref<Object>> mask; ///< The face without a mask, and with one.
    Ref<Object> helmet;     ///< Worn on the motorbike.
    List<TexturePtr> shirts;
};

/// The hero switcher and outfit cycler of a playing scene: the avatar from the creator and two more hero models, their
/// shirts, masks, hats, bags and glasses, kept in the preferences. It also knows the car at hand, for the wheel button.
class charactor_custom final : public Behaviour {
public:
    /// The number of each kind of thing that every model has.
    static constexpr int modelCount = 3, shirtCount = 4, maskCount = 9, hatCount = 10, bagCount = 4;
    /// Cars whose wheels cannot be changed, when one bumps into him; the last of them also at its door.
    static constexpr int bikeNumber = 25, fixedWheelCar = 28, noWheelsCar = 30;

    static inline Ref<charactor_custom> instance;

    List<Ref<Object>> charactormodel; ///< Entry 0 becomes the creator's avatar.
    Ref<Object> NewCharacterAvatar;
    Ref<Animator> anim;
    List<SkeletonPtr> avatarlist; ///< The bones of each model; entry 0 is the avatar's.
    List<Charactorsetting> charactorsetting;
    MaterialPtr maskmat;    ///< The mask's cloth; its main texture is the mask.
    List<TexturePtr> masks; ///< Entry 0 is no mask.
    Ref<Object> glasses;
    List<Ref<Object>> chimage, sket; ///< Each model's portraits on the HUD.
    Ref<Object> customiztionbtn, wheelbtn;
    int currentcar = 0; ///< The number of the car at hand.
    /// The tag of the created avatar's top. Once the avatar is dressed, the cloth of that top takes the shirts in place
    /// of entry 0's `charactor`, and the print that the player chose in the creator becomes the first shirt.
    std::string avatarTopTag;

    void changecharactor();
    void setshirt();
    void setmask();
    void sethats();
    void setbag();
    void setglass();
    /// Shows the wheel button unless the car at hand has no wheels to change.
    void checkwheels();

private:
    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

    /// The stored index of the key, or 0 where it lies outside a list of `count`.
    int stored(std::string_view key, int count) const;
    int current() const;
    Charactorsetting& worn() { return charactorsetting[current()]; }
    void showModel(int model);
    void takeAvatarTop();

    int shirtnum = 0, masknum = 0, num = 0, numbag = 0;
    bool glasson = false;
    bool avatarTopTaken = false;
};

} // namespace korvanta::avatar
