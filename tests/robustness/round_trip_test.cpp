#include "platform/render/graphics.h"
#include "support/city_visit.h"

#include <fstream>
#include <unistd.h>

namespace korvanta {
namespace {

/// The memory that the process holds at this moment, in megabytes.
double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

using RoundTrips = CityVisit;

TEST_F(RoundTrips, ThirtyVisitsToTheCityEndWithTheMemoryOfTheThird) {
    constexpr int trips = 30, settled = 3;
    constexpr double allowance = 1.10;
    launch();
    std::vector<double> megabytes;
    for (int trip = 1; trip <= trips; ++trip) {
        reachCity(true);
        passIntro();
        // Drawn, so that what the graphics library holds for the city counts too.
        world().system<Graphics>().draw();
        tap("Pause");
        tap("Home");
        waitForScene("menu");
        step(10);
        world().system<Graphics>().draw();
        megabytes.push_back(residentMegabytes());
        std::printf("trip %d: %.0f MB\n", trip, megabytes.back());
    }
    EXPECT_LE(megabytes.back(), megabytes[settled - 1] * allowance)
        << "after the third trip " << megabytes[settled - 1] << " MB";
}

} // namespace
} // namespace korvanta
