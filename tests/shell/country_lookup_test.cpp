/*
 * Looks up the player's country from a local server over a real connection and checks what the
 * game makes of good, bad and missing replies. Settings point the fetcher at that server and name
 * the certificate to trust. The answer comes in real time while the world's clock moves only with
 * its frames, so the tests alternate frames with short sleeps until something arrives.
 */
#include "shell/services/country_lookup.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace korvanta::shell {
namespace {

using namespace std::chrono_literals;

Settings pointingAt(const LoopbackServer& server, bool trusted = true) {
    return Settings(Json::Record{{"country_host", server.host()},
                                 {"country_certificates", trusted ? server.certificate().string() : ""}});
}

// Does nothing itself; it gives the fetcher's routine a behaviour to run on.
struct Plain final : Behaviour {};

TEST(CountryLookup, OnlyASoundReplyFromATrustedServerNamesACountry) {
    const std::string finland = R"({"ip": "x", "countryName": "Finland"})";
    const struct {
        const char* what;
        std::string body;
        int status;
        bool trusted;
        std::optional<std::string> country;
    } cases[] = {
        {"sound", finland, 200, true, "Finland"},
        {"unknown certificate", finland, 200, false, {}},
        {"server error", finland, 500, true, {}},
        {"not JSON", "<html>", 200, true, {}},
        {"no name", R"({"countryName": 7})", 200, true, {}},
        {"too long", finland + std::string(64 << 10, ' '), 200, true, {}},
    };
    // The over-long body is the good reply followed by 65,536 spaces. It is still valid JSON, so
    // only its length can have it refused.
    for (const auto& row : cases) {
        LoopbackServer server(row.body, row.status);
        TestWorld test({}, pointingAt(server, row.trusted));
        // A list of optionals tells three outcomes apart: no answer yet, an answer without a
        // country, and more than one answer.
        std::vector<std::optional<std::string>> answers;
        test.world.create("asker").add<Plain>().startRoutine(
            CountryFetcher::SetCountry(test.settings, [&](auto country) { answers.push_back(country); }));
        // Waits for up to 15,000 pauses of a millisecond, at least 15 s in all, and ends at the
        // first answer.
        for (int i = 0; i < 15'000 && answers.empty(); ++i, std::this_thread::sleep_for(1ms)) test.runFrames(1);
        EXPECT_THAT(answers, testing::ElementsAre(row.country)) << row.what;
    }
}

TEST(CountryLookup, AsksTheRightPathAndStoresTheCountry) {
    // The capitals and the words around the name show that IsRussia accepts more than one exact
    // spelling, while the name is stored as it came.
    LoopbackServer server(R"({"countryName": "The RUSSIAN Federation"})");
    TestWorld test({}, pointingAt(server));
    test.world.create("lookup").add<CountrySpecificConditions>();
    for (int i = 0; i < 15'000 && !test.prefs.has("IsRussia"); ++i, std::this_thread::sleep_for(1ms)) test.runFrames(1);
    EXPECT_THAT(server.finish(), testing::StartsWith("GET /api/json/ "));
    EXPECT_EQ(CountrySpecificConditions::CountryName(test.prefs), "The RUSSIAN Federation");
    EXPECT_TRUE(CountrySpecificConditions::IsRussia(test.prefs));
}

TEST(CountryLookup, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    const LoopbackServer server(std::nullopt);
    // Read again after the inner block, so the time includes taking the world down while its
    // request is still waiting.
    const auto begun = std::chrono::steady_clock::now();
    {
        TestWorld test({}, pointingAt(server));
        test.world.create("lookup").add<CountrySpecificConditions>();
        test.runFrames(200);
        EXPECT_EQ(CountrySpecificConditions::CountryName(test.prefs), "UNKNOWN");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 5s) << "half the time-out";
}

} // namespace
} // namespace korvanta::shell
