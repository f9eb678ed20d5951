/*
 * Turns a command line into Options and gives the programs a common way to fail. CLI11 writes most
 * values straight into their targets; the size and the seed are kept as text and checked here
 * after parsing. Bad input leaves parseOptions as a LaunchError, which runProgram turns into a
 * logged message and a failing exit code.
 */
#include "app/options.h"

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/core/number_format.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace korvanta::app {

namespace {

Int2 parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = parseInt(text.substr(0, cross)).value_or(0);
    // Parts that are missing or are no number count as 0 and fail the range check below:
    // "1280x720" gives 1280 and 720, while "800" has no cross, gets height 0 and is refused.
    const int height = cross == text.npos ? 0 : parseInt(text.substr(cross + 1)).value_or(0);
    if (width < 320 || height < 240 || width > 8192 || height > 8192)
        throw LaunchError("--size wants WxH, from 320x240 to 8192x8192");
    return {width, height};
}

std::uint64_t parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // The whole text has to be used up: "12a" stops at the a and is refused, as are an empty text,
    // "-1" and a number too large for 64 bits.
    if (error != std::errc{} || end != text.end()) throw LaunchError("--seed wants a whole number, 0 or more");
    return seed;
}

/// An option that is given an empty value was meant to say something: it is refused like any other bad value.
const CLI::Validator givenAValue(
    [](const std::string& value) { return value.empty() ? std::string("wants a value, and was given none") : ""; }, "");

// A bool target becomes a flag without a value; the other types take one value, which may not be
// empty. The parser keeps the pointers and writes through them during the parse, so the targets
// have to live until then.
void addExtra(CLI::App& parser, const ExtraOption& extra) {
    if (bool* const* flag = std::get_if<bool*>(&extra.target))
        parser.add_flag(extra.name, **flag, extra.help);
    else
        std::visit([&](auto* target) { parser.add_option(extra.name, *target, extra.help)->check(givenAValue); },
                   extra.target);
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& description,
                                    const std::vector<ExtraOption>& extras) {
    // The device starts out as the host's profile, and only the options given on the command line
    // change it.
    Options options{.device = DeviceProfile::ofHost()};
    DeviceProfile& device = options.device;
    std::string dataDir, size = "1280x720", seed;
    bool offline = false;

    CLI::App parser(description);
    parser.add_option("--data-dir", dataDir, "Where progress is kept")->type_name("DIR")->check(givenAValue);
    parser.add_option("--size", size, "The window's size, 1280x720 by default")->type_name("WxH");
    parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME")->check(givenAValue);
    parser.add_option("--seed", seed, "The same seed and input give the same game")->type_name("N");
    parser.add_option("--memory-mb", device.memoryMb, "Play as a device with this much memory")
        ->check(CLI::Range(1, 1 << 24).description(""));
    parser.add_option("--processor", device.processor, "Play as a device with this processor")
        ->type_name("NAME")
        ->check(givenAValue);
    parser.add_flag("--offline", offline, "Play as a device without a network");
    parser.add_flag("--store-app", device.hasStoreApp, "Play as a device that has the store app");
    parser.add_flag("--verbose", options.verbose, "Keep the debug log on, and print stops");
    for (const ExtraOption& extra : extras) addExtra(parser, extra);

    try {
        // CallForHelp is itself a kind of ParseError, so it has to be caught first, or asking for
        // help would be reported as a bad command line.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw LaunchError(std::string(error.what()) + " (see --help)");
    }
    options.dataDir = dataDir;
    // Counting the option, rather than testing its text for emptiness, sends an empty --seed to
    // parseSeed to be refused instead of passing for no seed at all.
    if (parser.count("--seed") > 0) options.seed = parseSeed(seed);
    // The default size goes through the same check as a given one.
    device.screen = parseSize(size);
    device.reachable = !offline;
    return options;
}

int runProgram(const std::function<void()>& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log::problem(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace korvanta::app
