/*
 * Gives the local providers what they share: counted requests that can be made to fail, handlers
 * queued on the world's actions, journal lines, the stored consent answer and instances of the
 * screens.
 */
#include "platform/device/device.h"
#include "platform/scene/action_queue.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/services/local_providers.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"

#include <fmt/core.h>

namespace korvanta::services {

LocalHost::LocalHost(World& world) : home(world), lines(world.host().files) {}

Error LocalHost::attempt(std::string_view request) {
    ++requestCounts[std::string(request)];
    return failing.contains(request) ? Error(fmt::format("{} failed", request)) : std::nullopt;
}

void LocalHost::answer(std::function<void()> handler) {
    if (!handler) return;
    // The action starts a thread and waits for it, which keeps the referenced handler alive and
    // the answers in order. A handler that waits for the game thread would never return.
    if (answersFromAnotherThread)
        home.actions()->post([handler = std::move(handler)] { std::thread(std::cref(handler)).join(); });
    else
        home.actions()->post(std::move(handler));
}

void LocalHost::answer(const Completion& done, Error error) {
    answer([done, error] { done(error); });
}

void LocalHost::record(std::string_view kind, std::string_view text) {
    lines.add(fmt::format("{} {} {}", home.host().device.now().toIso(), kind, text));
}

namespace {

constexpr std::string_view consentFile = "consent.json";

} // namespace

std::optional<bool> LocalHost::consentAnswer() const {
    // A file that is missing or malformed, or holds something other than a boolean, counts as no
    // answer yet.
    const Json kept = Json::parse(home.host().files.read(consentFile).value_or("")).value_or(Json{});
    return kept["personalised"].isBool() ? std::optional(kept["personalised"].asBool()) : std::nullopt;
}

bool LocalHost::keepConsentAnswer(bool personalised) const {
    return home.host().files.write(consentFile, Json(Json::Record{{"personalised", personalised}}).toText());
}

Object& LocalHost::present(std::string_view screen) {
    // Left inactive so that the caller can set fields and callbacks before onEnable() runs.
    Object& made = home.instantiate(home.resources().get<Template>(screen), {.inactive = true});
    made.keepAcrossScenes();
    return made;
}

} // namespace korvanta::services
