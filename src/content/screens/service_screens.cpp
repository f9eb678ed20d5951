/*
 * Registers four screens as templates under the paths of services::screens: a banner strip, a
 * full-screen advert, a consent dialog and a spinner. Each build function fills the root object it
 * is given, and all but the spinner add a service component to that root. The component is linked
 * to the widgets by a reference, a tick handler or button clicks. A path can be found in the
 * resources only after defineServiceScreens has run.
 */
#include "content/screens/service_screens.h"

#include "content/screens/layers.h"
#include "content/screens/notices.h"
#include "content/textures/artwork.h"
#include "platform/scene/template.h"
#include "platform/services/house_screens.h"
#include "platform/services/local_providers.h"

#include <fmt/core.h>

namespace korvanta::content {

namespace {

// Above every screen of the game.
constexpr Color advertDark = rgb(0x0b1226);

void buildBanner(Object& root) {
    const auto strip = ui::area(ui::screen(root, layers::banners), "Banner");
    strip->inSafeArea = false;
    strip.add<ui::Image>().color = advertDark;
    // The left margin of 56 keeps the logo clear of the Ad note, which starts at 4, is 44 wide and
    // so ends at 48.
    ui::picture(strip, "Logo", artwork::logo(), {})
        .fill({.left = 56, .right = 16, .top = 6, .bottom = 6})
        ->keepsAspect = true;
    ui::note(strip, "Ad").color(ui::style::gold).size(44, 30).at(ui::at::topLeft, {4, 10});
    root.add<services::HouseBanner>().strip = *strip;
}

void buildFullScreenAdvert(Object& root) {
    auto& advert = root.add<services::HouseAdvert>();
    const auto canvas = ui::screen(root, layers::covers);
    ui::veil(canvas, "Cover", advertDark);
    const auto page = ui::page(canvas, "Advert");
    const auto poster = ui::picture(page, "Poster", {}, {1056, 528}).at(ui::at::center, {0, -12});
    ui::chip(page, icons::video, "Advert").at(ui::at::topLeft, {24, 24});
    const auto status = ui::heading(page, "").size(600, 48).at(ui::at::top, {0, 28});
    const auto bar = ui::progressBar(page, "Watched").width(1056).at(ui::at::bottom, {0, 36});
    ui::button(page, icons::close, "Close", ui::Tone::Plain)
        .at(ui::at::topRight, {24, 20})
        .key(Key::Escape)
        .onClick(advert, &services::HouseAdvert::close);

    advert.onTick.connect(advert, [&advert, poster, status, bar](float secondsLeft) {
        poster->sprite = artwork::poster(advert.picture);
        // Only a rewarded advert has a time to run.
        const bool rewarded = advert.format == services::AdvertFormat::Rewarded;
        bar.object().setActive(rewarded);
        if (!rewarded) return;
        // The bar fills as the time runs out: a quarter of rewardedSeconds left gives 0.75. The
        // seconds are rounded up, so 0.4 left still reads 1 s.
        bar->fillAmount = 1 - secondsLeft / services::HouseAdvert::rewardedSeconds;
        status->text = secondsLeft > 0 ? fmt::format("Reward in {} s", std::ceil(secondsLeft)) : "Reward earned";
    });
}

void buildConsentForm(Object& root) {
    auto& form = root.add<services::ConsentForm>();
    const auto dialog = ui::dialog(ui::screen(root, layers::covers), "Your advert choices", 680);
    ui::icon(dialog, icons::privacy, 72).color(ui::style::accent);
    ui::label(dialog, "Korvanta is free, and shows adverts. May they be personalised?");
    ui::note(dialog, "The adverts are our own. Your answer stays on this device.");
    const auto answers = ui::row(dialog);
    ui::button(answers, icons::close, "No, thanks", ui::Tone::Plain)
        .grow()
        .onClick(form, &services::ConsentForm::refuse);
    ui::button(answers, icons::check, "Accept").grow().key(Key::Enter).onClick(form, &services::ConsentForm::accept);
}

void buildSpinner(Object& root) { spinner(ui::screen(root, layers::covers), 40).at(ui::at::bottomRight, {24, 24}); }

} // namespace

void defineServiceScreens(Resources& resources) {
    namespace paths = services::screens;
    // Only the first entry names std::pair, from which the type of the list is deduced. The lambda
    // keeps its own Template, with the path copied into a string, because the list ends with the
    // loop, and each call hands out a fresh copy.
    for (const auto& [path, build] : {std::pair{paths::banner, &buildBanner},
                                      {paths::fullScreen, &buildFullScreenAdvert},
                                      {paths::consentForm, &buildConsentForm},
                                      {paths::spinner, &buildSpinner}})
        resources.define<Template>(
            path, [recipe = Template{std::string(path), build}] { return std::make_shared<Template>(recipe); });
}

} // namespace korvanta::content
