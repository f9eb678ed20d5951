#pragma once

// The one order in which the game's screens are drawn, from back to front. A later screen lies over an earlier one
// and takes the taps that land on it first; screens of one layer go by the order in which they were made.
namespace korvanta::content::layers {

inline constexpr int controls = 0;       ///< The on-foot and the driving controls, and the menus' pages.
inline constexpr int modeHud = 3;        ///< A side mode's read-outs and buttons: school, parking, archery, dive.
inline constexpr int pauseButton = 4;    ///< The city's pause button, under the big map that hides it.
inline constexpr int cityHud = 5;        ///< The minimap, compass, bars and big map; a race's or a mission's read-outs.
inline constexpr int missionCards = 6;   ///< What a mission says over its read-outs, such as a caught van's card.
inline constexpr int missionScreens = 7; ///< Offers and results.
inline constexpr int advertBreak = 8;    ///< The break before a result's advert, which the result waits under.
inline constexpr int alarms = 9;         ///< A countdown that must be seen over the offers.
inline constexpr int cutScenes = 10;     ///< Cut-scenes and fades, which hide the play under them.
inline constexpr int pause = 20;         ///< The pause's dialog and the loading page, over every screen of play.
inline constexpr int banners = 900;      ///< The adverts' strips.
inline constexpr int advertPanels = 950; ///< "Loading advert" and the adverts' messages.
inline constexpr int covers = 1000;      ///< A full-screen advert, the consent form and the busy spinner.

} // namespace korvanta::content::layers
