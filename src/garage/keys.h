#pragma once

#include "openworld/keys.h"
#include "shell/keys.h"

#include <string>

/// The preference keys of the garage and its shops, every family of them in one place.
///
/// A car's own keys join its number, as decimal text, with a fixed word before or after it and no separator: for car 3
/// `spoilerFitted(3)` is "3spoiler" and `bodyColor(3)` is "bodycolor3". The tuning keys join the name of the car's
/// model object instead, which the garage names by the car's number, so that both give the same key. Switches are
/// the integers 0 and 1; an unset integer or float reads 0 unless a default is named.
namespace korvanta::garage::keys {

namespace spelling {
inline std::string before(int number, std::string_view word) { return std::to_string(number) + std::string(word); }
inline std::string after(std::string_view word, int number) { return std::string(word) + std::to_string(number); }
} // namespace spelling

// Which car, and whether it is owned

/// The car chosen for play.
inline constexpr std::string_view whichcar = openworld::keys::whichcar;
/// The car whose model is active: in the garage the one on the stand, in the city the player's.
inline constexpr std::string_view currentCar = "currentcar";
/// 1: car n is owned.
inline std::string carUnlocked(int car) { return spelling::before(car, "CarUnlocked"); }
/// A copy of "currentcar" left by each page turn; nothing reads it.
inline std::string currentCarCopy(int shown) { return spelling::after("currentcararray", shown); }
/// How many cars were unlocked, ever.
inline constexpr std::string_view unlockCount = "updatecar";
/// 1 after the first run, which gave the starting coins.
inline constexpr std::string_view gameStartedOnce = "gamestartonce";
/// The three-car garage's chosen car.
inline constexpr std::string_view carSelected = "CarSelected";

// Body parts

/// The spoiler fitted, 0 to 15.
inline std::string spoilerNumber(int car) { return spelling::before(car, "unlockspoiler"); }
/// 1: a spoiler is fitted.
inline std::string spoilerFitted(int car) { return spelling::before(car, "spoiler"); }
/// The body kit, 0 being the plain body.
inline std::string bodyKitNumber(int car) { return spelling::before(car, "unlockbodykit"); }
/// 1: the car's body-kit choice was saved.
inline std::string bodyKitSaved(int car) { return spelling::before(car, "bodykit"); }
/// 1: neon is fitted.
inline std::string neonFitted(int car) { return spelling::before(car, "neonlight"); }
/// 1: flag n is bought. Saves from before `flagShown` also meant by it that car n shows a flag.
inline std::string flagUnlocked(int flag) { return spelling::before(flag, "flagUnlocked"); }
/// 1: car n shows its flag.
inline std::string flagShown(int car) { return spelling::before(car, "flagshown"); }
/// 1 once the flags that cars showed were read from `flagUnlocked` into `flagShown`.
inline constexpr std::string_view flagsShownSettled = "flagshownsettled";
/// Every number that `flagUnlocked` was ever written with: the flags, which outnumber the cars.
inline constexpr int storedFlagNumbers = 33;
/// The tyre won for the car, and 1 once one was.
inline std::string tyreNumber(int car) { return spelling::before(car, "unlockwheel"); }
inline std::string tyreWon(int car) { return spelling::before(car, "wheel"); }
/// The rim won for the car, and 1 once one was.
inline std::string rimNumber(int car) { return spelling::before(car, "unlockrim"); }
inline std::string rimWon(int car) { return spelling::before(car, "rim"); }
/// The last tyre, rim and spoiler won, for all cars.
inline constexpr std::string_view lastTyreWon = "MyTyreSelected", lastRimWon = "MyRimSaved",
                                  lastSpoilerWon = "MySpoilerBuyed";
/// 1 after the first body-kit reward, for all cars.
inline constexpr std::string_view bodyKitButtons = "BodyKit_Btns";
/// Read and never written, so always their defaults: the tyre and rim chosen (-1), neon and flag won.
inline std::string tyreChosen(int car) { return spelling::before(car, "_selectedTire"); }
inline std::string rimChosen(int car) { return spelling::before(car, "_selectedRim"); }
inline std::string neonWon(int car) { return spelling::before(car, "unlockneonlight"); }
inline std::string flagWon(int car) { return spelling::before(car, "unflag"); }
inline std::string hoodChosen(int car) { return spelling::before(car, "HoodSelected"); }
inline std::string roofChosen(int car) { return spelling::before(car, "RoofSelected"); }
inline std::string wheelChosen(int car) { return spelling::before(car, "WheelSelected"); }
inline std::string paintUnlocked(int car) { return spelling::before(car, "PaintUnlocked"); }

// Flags

/// The flag last previewed.
inline constexpr std::string_view flagPreviewed = "flagselected";
inline constexpr std::string_view flagTexture = "flagtexture", flagNumber = "flagnumber";
/// The car's flag number, and 1 once it was applied.
inline std::string carFlag(int car) { return spelling::after("flagselected", car); }
inline std::string carFlagApplied(int car) { return spelling::after("defaultflag", car); }
/// 1: colour n is bought; the flag shop writes it with a flag number.
inline std::string colorSelected(int number) { return spelling::after("colorselected", number); }

// Paint and neon

/// The car's colour number: a swatch when "defaultcolor" + n is 1, a factory colour when it is 0.
inline std::string bodyColor(int car) { return spelling::after("bodycolor", car); }
/// 1 after a colour was chosen, 0 after the factory colour came back.
inline std::string colorChosen(int car) { return spelling::after("defaultcolor", car); }
/// The body colour, 0 to 1 each.
inline std::string bodyRed(int car) { return spelling::before(car, "R"); }
inline std::string bodyGreen(int car) { return spelling::before(car, "G"); }
inline std::string bodyBlue(int car) { return spelling::before(car, "B"); }
/// The neon colour, 0 to 1 each.
inline std::string neonRed(int car) { return spelling::before(car, "Rneon"); }
inline std::string neonGreen(int car) { return spelling::before(car, "Gneon"); }
inline std::string neonBlue(int car) { return spelling::before(car, "Bneon"); }
/// The car's neon swatch number.
inline std::string neonColor(int car) { return spelling::after("neoncolor", car); }
inline std::string neonColorSelected(int swatch) { return spelling::after("neoncolorselected", swatch); }
inline std::string neonColorChosen(int car) { return spelling::after("defaultneoncolor", car); }
/// 1: a neon colour was applied, for all cars.
inline constexpr std::string_view neonApplied = "setneon";
/// 1: swatch n is bought.
inline std::string colorUnlocked(int swatch) { return spelling::before(swatch, "colorUnlocked"); }
/// The swatch last picked, for all cars.
inline constexpr std::string_view lastColor = "bodycolor", colorNumber = "colornumber";
inline constexpr std::string_view savedColor = "SavedColor";
inline constexpr std::string_view red = "R", green = "G", blue = "B";

// Textures and liveries

inline std::string bodyTexture(int car) { return spelling::after("bodytexture", car); }
inline std::string bodyTextureColor(int car) { return spelling::after("bodytexturecolor", car); }
inline std::string textureSelected(int texture) { return spelling::after("textureselected", texture); }
/// 1: a texture is applied.
inline std::string textureApplied(int car) { return spelling::after("defaultmaterial", car); }
/// 1: a painted livery is on the car; 0: a colour or texture choice replaced it.
inline std::string customTexture(int car) { return spelling::before(car, "customtexture"); }
inline std::string bodyFlag(int car) { return spelling::after("bodyflag", car); }
inline std::string textureFlagSelected(int flag) { return spelling::after("textureflagselected", flag); }
/// 1: a flag was applied, for all cars.
inline constexpr std::string_view flagApplied = "defaultflag";
inline constexpr std::string_view textureCounter = "value";
/// 0: none; the livery's slot plus `liverySlotBase` once it was saved or loaded.
inline std::string livery(int car) { return spelling::before(car, "Livery"); }
inline constexpr int liverySlotBase = 99;
/// The picture of a car's livery in one slot.
inline std::string liveryFile(int car, int slot) {
    return "Livery_" + std::to_string(car) + std::to_string(slot) + ".png";
}
inline std::string stickerSelected(int sticker) { return spelling::after("stickerselected", sticker); }
/// The sticker tutorial's step, 1 to 5.
inline constexpr std::string_view stickerTutorial = "buyonce";
/// The finish chosen last, for all cars.
inline constexpr std::string_view finish = "set";
enum Finish { colourFinish = 1, textureFinish = 2, liveryFinish = 3 };

// Number plates

inline constexpr std::string_view plateText = "numberplatetext";
inline constexpr std::string_view plateDefault = "Korvanta";
/// The plate style, for all cars; its own per-car twin is never written.
inline constexpr std::string_view plateStyle = "platebodycolor";
inline std::string carPlateStyle(int car) { return spelling::after("platebodycolor", car); }
inline constexpr std::string_view plateStyleChosen = "defaultplatecolor";
inline std::string plateStyleSelected(int style) { return spelling::after("textureplateselected", style); }

// Wheel tuning and upgrades

inline std::string frontCamber(const std::string& model) { return model + "_FrontCamber"; }
inline std::string backCamber(const std::string& model) { return model + "_BackCamber"; }
/// The camber save stores the rear camber in it.
inline std::string wheelOffset(const std::string& model) { return model + "_offset"; }
/// The suspension distance.
inline std::string frontHeight(const std::string& model) { return model + "_FrontHeight"; }
inline std::string frontHeightCopy(int car) { return spelling::after("_FrontHeight", car); }
inline std::string frontOffset(const std::string& model) { return model + "_FrontOffset"; }
/// 1: camber, suspension or wheel size saved for car n.
inline std::string camberSaved(int car) { return spelling::before(car, "camber"); }
inline std::string suspensionSaved(int car) { return spelling::before(car, "suspension"); }
inline std::string wheelScaleSaved(int car) { return spelling::before(car, "wheelscale"); }
/// The wheels' x scale last set, on any car. Saves from before `carWheelSize` gave every car it.
inline constexpr std::string_view wheelSize = "wheel_size";
/// The car's own wheels' x scale.
inline std::string carWheelSize(int car) { return spelling::before(car, "wheelsize"); }
/// 1 once every car whose wheels were sized was given the size that `wheelSize` held.
inline constexpr std::string_view wheelSizesSettled = "wheelsizesettled";
/// The cars that the garage tunes, by number.
inline constexpr int tunedCars = 10;
inline std::string wheelPositionSaved(int car) { return spelling::before(car, "wheelposition"); }
inline constexpr std::string_view leftWheelsOffset = "leftwheels_offset", rightWheelsOffset = "rightwheels_offset";
/// 1: a camber save waits for its advert, 2: a suspension save.
inline constexpr std::string_view tuningToSave = "Reward_Chamber";
inline constexpr std::string_view camberUnlocked = "camberunlocked", suspensionUnlocked = "suspenionunlocked";
inline std::string engineSelected(int engine) { return spelling::after("Engineselected", engine); }
inline std::string hornSelected(int horn) { return spelling::after("hornselected", horn); }
inline std::string engineInGame(int engine) { return spelling::after("engineselectedingame", engine); }

// The three-car garage's own screens

inline constexpr std::string_view defaultPrice = "defaultprice";
inline constexpr std::string_view firstTime = shell::keys::firstTime, instructor = shell::keys::instructor;
inline constexpr std::string_view pakistaniStyle = shell::keys::pakistaniStyle,
                                  americanStyle = shell::keys::americanStyle;
inline constexpr std::string_view rewardWatched = shell::keys::rewardWatched;

} // namespace korvanta::garage::keys
