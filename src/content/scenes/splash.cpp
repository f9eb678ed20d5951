/*
 * Builds the start-up scene, by either of two routes that share buildServices. That function makes
 * the splash controller, the adverts and the other services, and leaves the advert holder inactive
 * and the in-game adverts disabled. buildSplash then adds the picture and the consent flow, and
 * links them to the controller. startServicesAtOnce adds neither and switches both advert parts on
 * itself. Each route must also fill in the controller's loading object, which buildServices leaves
 * unset.
 */
#include "content/scenes/splash.h"

#include "content/screens/layers.h"
#include "content/screens/notices.h"
#include "content/textures/artwork.h"
#include "platform/storage/settings.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/keys.h"
#include "shell/services/analytics.h"
#include "shell/services/attribution.h"
#include "shell/services/country_lookup.h"
#include "shell/services/in_game_adverts.h"
#include "shell/startup/consent_flow.h"
#include "shell/startup/splash.h"

namespace korvanta::content {

using namespace shell;

namespace {

// The preferred unit comes first: "rectangle" gives "rectangle-preferred" and
// "rectangle-fallback". Of the numbered pairs below, the field ending in 2 is the preferred one,
// so the order of the arguments matters.
template <class Unit> void nameUnits(const std::string& kind, Unit& preferred, Unit& fallback) {
    preferred.id = kind + "-preferred";
    fallback.id = kind + "-fallback";
}

Object& buildAdvertsManager(Scene& scene) {
    // Inactive while its fields are filled in, and still so when it is returned; whoever uses it
    // must activate it.
    Object& holder = scene.create("AdscallerManager").setActive(false);
    auto& adverts = holder.add<AdsCallerManager>();
    nameUnits("banner-right", adverts.SmallBannerRightHigh, adverts.SmallBannerRightLow);
    nameUnits("banner-left", adverts.SmallBannerLeftHigh, adverts.SmallBannerLeftLow);
    nameUnits("rectangle", adverts.RectangleBanner2, adverts.RectangleBanner1);
    nameUnits("adaptive", adverts.adaptiveBanner2, adverts.adaptiveBanner1);
    nameUnits("interstitial", adverts.interstitialAd2, adverts.interstitialAd1);
    nameUnits("app-open", adverts.appOpenAd2, adverts.appOpenAd1);
    adverts.RewardedAdID = "rewarded";
    adverts.UseBanner = adverts.Use2ndBannerBool = true;

    const auto canvas = ui::screen(holder.addChild("Advert panels"), layers::advertPanels).hidden();
    // Hidden apart from its canvas, which is hidden too, so both must be shown before the veil is
    // seen.
    const auto waiting = ui::veil(canvas, "Loading advert").hidden();
    // On a card of its own, which hides the words of the screen under it.
    const auto line = ui::row(ui::glassCover(waiting, "Loading card", 420).at(ui::at::center)).spacing(ui::style::gap);
    spinner(line);
    ui::heading(line, "Loading advert");
    adverts.Canvas = canvas;
    adverts.LoadingAds = waiting;
    adverts.VideoNotAvailbleMSG = noVideoDialog(canvas);
    adverts.NetNotAvailbleMSG = noNetworkDialog(canvas);

    // For a developer to switch on.
    const auto status = ui::column(canvas, "Advert status").hidden();
    // Goes through the addresses of the seven text fields, so that each gets its own empty note.
    // The notes stay out of sight until their column is shown.
    for (Ref<ui::Text>* text :
         {&adverts.adStatussmallRight, &adverts.adStatussmallLeft, &adverts.adStatusrect, &adverts.adStatusadaptive,
          &adverts.adStatusinterstitial, &adverts.adStatusappopen, &adverts.adStatusrewarded})
        *text = ui::note(status, "");
    return holder;
}

/// The controller and the services: all of the splash but its picture and the consent flow.
SplashScript& buildServices(Scene& scene) {
    auto& splash = scene.create("Splash").add<SplashScript>();
    splash.AdscallerManager = buildAdvertsManager(scene);
    splash.inGameAdsScript = scene.create("In-game adverts holder").add<InGameAdsScript>();
    splash.inGameAdsScript->setEnabled(false);
    scene.create("Store check").add<PlayservicesChecker>();
    scene.create("Analytics").add<ServicesInitial>();
    scene.create("Country").add<CountrySpecificConditions>();

    const Settings& settings = scene.world().host().settings;
    auto& attribution = scene.create("Attribution").add<MyAttributionScript>();
    attribution.AttributionDevKey = settings[settingNames::attributionKey].asString();
    attribution.ItunesID = settings[settingNames::attributionAppId].asString();
    return splash;
}

} // namespace

void buildSplash(Scene& scene) {
    // The services come first, because the page below writes its headings and spinner into the
    // controller's fields.
    SplashScript& splash = buildServices(scene);
    const auto page = skylineBackdrop(ui::screen(scene, "Splash screen"));
    ui::picture(page, "Logo", artwork::logo(), {828, 180}).at(ui::at::top, {0, 70});
    splash.GameIcon = ui::heading(page, "Drive. Walk. Own the city.").size(800, 48).at(ui::at::top, {0, 256});
    splash.loading = spinner(page).at(ui::at::bottomLeft, {48, 40});
    // This line and the next heading take the same place beside the spinner. Both start hidden,
    // and showing them together would print one over the other.
    splash.CompanyIcon = ui::heading(page, "Korvanta Games").at(ui::at::bottomLeft, {124, 48}).hidden();
    splash.ClicktoContinue = ui::heading(page, "One question first").at(ui::at::bottomLeft, {124, 48}).hidden();

    auto& consent = scene.create("Consent").add<UmpManagerz>();
    consent._SplashScript = splash;
    consent.ClickToContinueBtn = splash.ClicktoContinue;
    splash.object().add<SplashTimer>().splash = splash;
    addClickSound(splash.object());
}

void startServicesAtOnce(World& world) {
    world.scenes().define({.name = "services", .build = [](Scene& scene) {
                               SplashScript& splash = buildServices(scene);
                               // There is no page here and so no spinner; a bare object fills the
                               // field in its place.
                               splash.loading = scene.create("Loading");
                               splash.AdscallerManager->setActive(true);
                               // Left to itself the holder would wait for the remote value, and go with this scene.
                               splash.inGameAdsScript->setEnabled(true);
                           }});
    world.scenes().load("services");
    // One frame is run before returning, so that the caller gets a world in which the new scene
    // has already had a frame.
    world.runFrame(0);
}

} // namespace korvanta::content
