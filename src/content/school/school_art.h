#pragma once

#include "platform/core/list.h"
#include "platform/render/texture.h"

// The painted pictures of the driving school: the road signs that the sign recogniser shows, the engine and belt
// buttons' pictures and the crossing's walk sign.
namespace korvanta::content::school::art {

/// The recogniser's sign pictures by sign number: 1 give way, 2 stop, 3 signal, 4 roundabout, 5 no entry, 6 left only,
/// 7 and 8 the U-turn of each road style, 9 right only. Entry 0 is a plain warning sign.
const List<Sprite>& signs();
const Sprite& engine(bool running);
const Sprite& belt(bool fastened);
/// The walk sign of a crossing: a green walker while people may cross, a red figure standing after.
const TexturePtr& walkSign(bool walk);

} // namespace korvanta::content::school::art
