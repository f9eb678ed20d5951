#pragma once

#include <string_view>

/// The preference keys of the start-up, the services, the menu and the settings.
namespace korvanta::shell::keys {

// The device and the services
inline constexpr std::string_view lowEndProcessor = "Processor";
inline constexpr std::string_view lowEndDevice = "LowerDvc";
inline constexpr std::string_view menuReached = "LowerEndDevice";
inline constexpr std::string_view storeMissing = "PServicesDB";
inline constexpr std::string_view analyticsOff = "ServicesDB";
inline constexpr std::string_view inGameAdvertMemory = "show_ingame_ads";
inline constexpr std::string_view consentValue = "ConsentValue";
inline constexpr std::string_view personalisationRefused = "npa";
inline constexpr std::string_view consentAsked = "SetGDPRonce";
inline constexpr std::string_view countryName = "CountryName";
inline constexpr std::string_view isRussia = "IsRussia";
inline constexpr std::string_view rewardWatched = "RewardWacthed";

// Controls and road style
inline constexpr std::string_view defaultsWritten = "controls";
inline constexpr std::string_view controlsChosen = "defaultcontrols";
inline constexpr std::string_view touchScreen = "touch_screen";
inline constexpr std::string_view gyro = "gyro";
inline constexpr std::string_view steeringWheel = "steer_wheel";
/// 1: the road style of that country, which the menu, the city, the school and the three-car garage share.
inline constexpr std::string_view americanStyle = "american_style";
inline constexpr std::string_view pakistaniStyle = "pakistani_style";
inline constexpr std::string_view americanToggle = "control_american_style";
inline constexpr std::string_view pakistaniToggle = "control_pakistani_style";

// Progress and the daily reward
inline constexpr std::string_view drivingLevel = "level";
inline constexpr std::string_view parkingLevel = "parkinglevel";
inline constexpr std::string_view oneTapLevel = "parkinglevelonetap";
inline constexpr std::string_view dailyRewardStarted = "FTime";
inline constexpr std::string_view lastRewardDate = "PlayDate";
inline constexpr std::string_view nextRewardDay = "ClaimRewardDB";

// Settings
inline constexpr std::string_view driverName = "PLayerName";
inline constexpr std::string_view musicVolume = "MusicVolume";
inline constexpr std::string_view quality = "Quality";
inline constexpr std::string_view driverPicture = "avator";
/// 1 once the driver's picture dialog was answered, or once the three-car garage's first-run delay has passed; while 0
/// that garage opens its avatar dialog.
inline constexpr std::string_view firstTime = "firsttime";
/// 2 hides the three-car garage's tutorial panel, 1 shows it.
inline constexpr std::string_view instructor = "instructor";
inline constexpr std::string_view soundStatus = "Sound Status";
inline constexpr std::string_view bikeSoundPaused = "BikeSoundPause";
inline constexpr std::string_view showButtons = "showbtn";

} // namespace korvanta::shell::keys

/// The names of the shell's entries in settings.json.
namespace korvanta::shell::settingNames {

inline constexpr std::string_view privacyPolicy = "privacy_policy_url";
inline constexpr std::string_view developerPage = "developer_page_url";
inline constexpr std::string_view countryHost = "country_host";
inline constexpr std::string_view countryCertificates = "country_certificates";
inline constexpr std::string_view attributionKey = "attribution_key";
inline constexpr std::string_view attributionAppId = "attribution_app_id";

} // namespace korvanta::shell::settingNames
