#pragma once

#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"

#include <optional>
#include <string>

namespace korvanta::shell {
class MenuManager;
}

// What the garage's shops share: the car that they work on, its materials, and their small screen chores.
namespace korvanta::garage::shop {

void show(const Ref<Object>& shown, bool on);
void play(const Ref<AudioSource>& source, const AudioClipPtr& clip, float volume = 4);
/// Shows the menu's "no video" panel when the device has no connection, and then says so.
bool saysNoNetwork(World& world, const Ref<shell::MenuManager>& menu);
/// Asks the adverts manager, when there is one, for a rewarded advert that goes through the reward dispatch.
void askForAdvert(World& world);

/// The garage's model of car `car`; empty for a car outside its list.
Ref<Object> modelOf(int car);
/// The car's body, glass and neon materials, from the garage's records.
MaterialPtr bodyOf(int car);
MaterialPtr glassOf(int car);
MaterialPtr neonOf(int car);
/// The colour that the car was made in.
Color factoryPaintOf(int car);
/// A colour stored as three floats from 0 to 1 under those keys, when any of them was stored.
std::optional<Color> storedColor(const Preferences& prefs, const std::string& red, const std::string& green,
                                 const std::string& blue);
/// Gives a neon material, and the car's glow, a colour.
void lightNeon(int car, Color color);

} // namespace korvanta::garage::shop
