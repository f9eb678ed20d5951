#pragma once

#include "platform/render/graphics.h"
#include "platform/storage/json.h"

#include <map>
#include <optional>

namespace korvanta::probe {

/// One figure, taken once a frame.
class Samples {
public:
    void add(double value) { values.push_back(value); }
    /// The value that `percent` of the samples do not exceed; 0 without any.
    double percentile(double percent) const;
    /// Median, 99th percentile and maximum.
    Json summary() const;

private:
    std::vector<double> values;
};

/// What the probe measured. Frames that load a scene count towards `loadMs` only.
struct Measurements {
    Samples loadMs, frameMs, simMs, drawMs, drawCalls, triangles;
    std::vector<std::string> texts;
    std::vector<std::string> notFinite;         ///< Texts that have shown a number that is not finite, each once.
    std::map<std::string, double> sceneSeconds; ///< Seconds of the run spent with each scene active.
    int frames = 0;
    /// From the start of the frame that took the tap on the menu's Open world: milliseconds until a frame had shown
    /// the loading screen, and until the city ran.
    std::optional<double> menuToLoadingMs, menuToCityMs;

    void addDrawing(const DrawStats& cost);
    /// Keeps those of the texts on the screen that show "nan" or "inf" for a number.
    void watchNumbers(const std::vector<std::string>& shown);
};

Json report(World& world, const Measurements& measured);

} // namespace korvanta::probe
