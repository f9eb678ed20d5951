#pragma once

#include "garage/keys.h"
#include "platform/storage/preferences.h"

namespace korvanta::garage {

/// The car that the player chose in a garage to drive, as every mode away from the garage places it: the stored
/// choice, or car 0 when that names no car that `isCar` knows (a fresh install, or a save from a build with more cars).
/// The car on a garage's stand ("currentcar") may be another one, so no mode reads that.
template <class IsCar> int carForPlay(const Preferences& prefs, IsCar isCar) {
    const int chosen = prefs.getInt(keys::whichcar);
    return isCar(chosen) ? chosen : 0;
}

} // namespace korvanta::garage
