/*
 * Boils the probe's samples down to percentiles and lays them out, with what the world tells of
 * itself, as one JSON record. Samples are stored raw and sorted only when a percentile is asked
 * for, so adding one during the run stays cheap. addDrawing() and watchNumbers() feed the
 * measurements while the run goes on; report() reads them without changing them.
 */
#include "report.h"

#include "platform/render/quality.h"

#include "platform/scene/scenes.h"

#include <fmt/core.h>
#include <regex>
#include <sys/resource.h>

namespace korvanta::probe {

namespace {

// Keeps three decimals: 16.66667 becomes 16.667.
double rounded(double value) { return std::round(value * 1000) / 1000; }

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes, so one division makes megabytes. It is the peak of the
    // whole process, not its present use.
    return rounded(static_cast<double>(usage.ru_maxrss) / 1024);
}

} // namespace

double Samples::percentile(double percent) const {
    if (values.empty()) return 0;
    // Sorts a copy, so that the samples themselves stay as they were taken.
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // Takes the nearest rank, so the result is a real sample and not a blend of two: the 99th
    // percentile of 150 samples is the one ranked ceil(148.5) = 149. The clamp below lifts rank 0,
    // which 0 percent gives, to the first.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

Json Samples::summary() const {
    return Json::Record{
        {"median", rounded(percentile(50))}, {"p99", rounded(percentile(99))}, {"max", rounded(percentile(100))}};
}

void Measurements::watchNumbers(const std::vector<std::string>& shown) {
    // Allows no letter on either side, so "NaN km/h" and "-inf" match while "finance" and
    // "information" do not. Being static, the pattern is compiled once.
    static const std::regex notANumber("(^|[^a-z])-?(nan|inf)([^a-z]|$)", std::regex::icase);
    for (const std::string& text : shown)
        if (std::regex_search(text, notANumber) && std::ranges::find(notFinite, text) == notFinite.end())
            notFinite.push_back(text);
}

void Measurements::addDrawing(const DrawStats& cost) {
    drawMs.add(cost.milliseconds);
    drawCalls.add(cost.drawCalls);
    triangles.add(cost.triangles);
}

Json report(World& world, const Measurements& measured) {
    Json::Array stops;
    for (const Stop& stop : world.stops())
        stops.push_back(Json::Record{{"component", stop.component},
                                     {"callback", stop.callback},
                                     {"reason", stop.reason},
                                     {"count", stop.count}});
    Json::Record components;
    for (const auto& [name, count] : world.wakeCounts()) components.emplace_back(name, count);
    Json::Record scenes;
    for (const auto& [name, seconds] : measured.sceneSeconds) scenes.emplace_back(name, rounded(seconds));

    // Draw calls and triangles are given at the 95th percentile, so a few exceptional frames do
    // not set them. A run that drew nothing reports 0 there, while a menu time that was not
    // reached becomes an empty value, which cannot be taken for 0 ms.
    return Json::Record{
        {"scene", world.scenes().active().name()},
        {"frames", measured.frames},
        {"scene_seconds", scenes},
        {"stops", stops},
        {"components", components},
        {"texts", Json::Array(measured.texts.begin(), measured.texts.end())},
        {"not_finite", Json::Array(measured.notFinite.begin(), measured.notFinite.end())},
        {"load_ms", measured.loadMs.summary()},
        {"frame_ms", measured.frameMs.summary()},
        {"sim_ms", measured.simMs.summary()},
        {"draw_ms", measured.drawMs.summary()},
        {"draw_calls", static_cast<int>(measured.drawCalls.percentile(95))},
        {"triangles", static_cast<int>(measured.triangles.percentile(95))},
        {"peak_mb", peakMegabytes()},
        {"menu_to_loading_ms", measured.menuToLoadingMs ? Json(rounded(*measured.menuToLoadingMs)) : Json()},
        {"menu_to_city_ms", measured.menuToCityMs ? Json(rounded(*measured.menuToCityMs)) : Json()},
        {"quality", world.system<Quality>().level()},
        {"state_hash", fmt::format("{:016x}", world.stateHash())},
    };
}

} // namespace korvanta::probe
