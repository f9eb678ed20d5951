/*
 * Sizes up the device when the scene starts, then leaves the splash standing until ContinueBtn
 * brings up the company icon. That icon is the signal that SplashTimer polls for before it calls
 * MenuLoad, which opens the creator or the menu by a stored flag. The device check has to follow
 * awake, because it scales down the size that awake reads from the display.
 */
#include "shell/startup/splash.h"

#include "avatar/keys.h"
#include "avatar/save_file.h"
#include "common/scene_numbers.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/quality.h"
#include "platform/scene/scenes.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"
#include "shell/web_pages.h"

namespace korvanta::shell {

namespace {

constexpr std::string_view lowEndProcessors[] = {"Cortex-A53", "Cortex-A54", "Cortex-A55"};

// Rows run from the most memory down, because the first one that fits is taken.
struct MemoryTier {
    int fromMb;
    int quality;
    bool reducesResolution;
};

/// Below the last row nothing is changed.
constexpr MemoryTier memoryTiers[] = {{6144, 1, false}, {4000, 0, false}, {1501, 0, true}};
constexpr float resolutionDivisor = 1.25f;

} // namespace

void SplashScript::awake() {
    instance = this;
    CurrentResW = device().display().size().x;
    CurrentResH = device().display().size().y;
    loading->setActive(true);
    log::setEnabled(false);
}

void SplashScript::start() {
    // Until a first avatar is recorded as saved, the file is reset at each start of this scene. A
    // failed write is logged and the splash goes on.
    if (prefs().getInt(avatar::keys::firstAvatarSaved) == 0 && !avatar::resetSaveFile(files()))
        log::problem("cannot write the avatar file");
    checkDeviceTier();
}

void SplashScript::checkDeviceTier() {
    // A name counts wherever it stands in the processor's description, and one match settles the
    // quality before memory is looked at.
    const bool lowEnd = std::ranges::any_of(
        lowEndProcessors, [this](std::string_view name) { return device().processor().find(name) != name.npos; });
    prefs().setFlag(keys::lowEndProcessor, lowEnd);
    log::debug(lowEnd ? "This device has a Cortex-A53 processor.\nPreferences  Processor  1"
                      : "This device does not have a Cortex-A53 processor.\nPreferences  Processor  0");
    if (lowEnd) {
        prefs().setFlag(keys::lowEndDevice, true);
        return setQuality(0);
    }

    // With 3000 MB the first two rows are passed over and the third gives quality 0 and a smaller
    // picture: 1920 by 1080 becomes 1536 by 864.
    for (const MemoryTier& tier : memoryTiers) {
        if (device().memoryMb() < tier.fromMb) continue;
        prefs().setFlag(keys::lowEndDevice, false);
        setQuality(tier.quality);
        if (!tier.reducesResolution) return;
        CurrentResW = static_cast<int>(static_cast<float>(CurrentResW) / resolutionDivisor);
        CurrentResH = static_cast<int>(static_cast<float>(CurrentResH) / resolutionDivisor);
        return device().display().setRenderSize({CurrentResW, CurrentResH});
    }
}

void SplashScript::setQuality(int level) { world().system<Quality>().setLevel(level); }

void SplashScript::ContinueBtn() {
    AdscallerManager->setActive(true);
    StartSceneSequence();
}

void SplashScript::StartSceneSequence() {
    StopActivityIndicator();
    CompanyIcon->setActive(true);
}

void SplashScript::StopActivityIndicator() {
    world().system<services::Services>().showSpinner(false);
    time().setScale(1);
}

void SplashScript::MenuLoad() {
    // ContinueBtn has not run when SplashTimer gives up waiting for the icon, so the object is
    // switched on here too.
    if (AdscallerManager) AdscallerManager->setActive(true);
    SelectScene();
}

void SplashScript::SelectScene() {
    chooseScene();
    world().system<services::Services>().showSpinner(false);
}

void SplashScript::chooseScene() {
    if (!prefs().getFlag(avatar::keys::creatorVisited))
        return callAfter("Delay_Scene_load", 3, &SplashScript::Delay_Scene_load);
    prefs().setFlag(keys::menuReached, true);
    scenes().load(sceneNumbers::menu);
}

void SplashScript::Delay_Scene_load() { scenes().load(sceneNumbers::creator); }

void SplashScript::Loading_Btn() {
    loading->setActive(true);
    startRoutine(LoadScene());
}

Routine SplashScript::LoadScene() {
    co_await wait::seconds(1);
    chooseScene();
}

void SplashScript::CheckForGDPR() {
    // A stored 0 counts as an answer just as a stored 1 does, which is why the default is -1.
    scenes().load(prefs().getInt(keys::personalisationRefused, -1) != -1 ? SceneId(sceneNumbers::menu) : "gdpr");
}

void SplashScript::answerConsent(bool refused) {
    prefs().setFlag(keys::personalisationRefused, refused);
    prefs().setFlag(keys::consentAsked, true);
    Loading_Btn();
    time().setScale(1);
}

void SplashScript::OnUserClickPrivacyPolicy() { openPage(world(), settingNames::privacyPolicy); }

Routine SplashTimer::run() {
    constexpr float patience = 5, iconShownFor = 1.2f;
    // If the wait starts at 2 and the icon comes up at 4, MenuLoad runs at about 5.2. With no icon
    // it runs at about 7, without the extra pause.
    const float deadline = time().now() + patience;
    while (!splash->CompanyIcon->isActive() && time().now() < deadline) co_await wait::frame();
    if (splash->CompanyIcon->isActive()) co_await wait::seconds(iconShownFor);
    splash->MenuLoad();
}

} // namespace korvanta::shell
