#include "common/keys.h"
#include "platform/ui/controls.h"
#include "platform/ui/survey.h"
#include "support/layout_check.h"
#include "support/playthrough.h"

#include <fmt/core.h>

namespace korvanta {
namespace {

/// A new player poking about the menu: into every page and shop, through every tab, and out by the back key.
class ScreensPlaythrough : public Playthrough {
protected:
    ScreensPlaythrough() { returningPlayer("Mira", 2); }

    /// Taps every tab on the screen. A bar that moves puts the next tab out from under the finger, so each must stay
    /// where it was; and nothing that a tab shows may be clipped or overlap. Gives back how many there were.
    std::size_t tryEveryTab(const std::string& where) {
        const std::vector<ui::Shown> shown = ui::survey(world());
        std::vector<Ref<ui::Toggle>> tabs;
        for (const Ref<ui::Toggle>& tab : world().findAll<ui::Toggle>())
            if (tab->page && tab->group && ui::isInReach(shown, tab->object())) tabs.push_back(tab);
        for (const Ref<ui::Toggle>& tab : tabs) {
            const Ref<ui::Element> bar = tab->group->get<ui::Element>();
            const Rect before = bar->screenRect();
            tap(tab->object());
            step(2);
            const std::string name = fmt::format("{}, tab \"{}\"", where, tab->object().name());
            EXPECT_NEAR(bar->screenRect().min.y, before.min.y, 1) << name << ": the tabs moved";
            for (const std::string& fault : layoutFaults(world())) ADD_FAILURE() << name << ": " << fault;
        }
        return tabs.size();
    }

    /// Leaves a page by the back key, which every page's way back answers to, once it has been seen to hold.
    void backTo(std::string_view control) {
        for (const std::string& fault : layoutFaults(world()))
            ADD_FAILURE() << "before \"" << control << "\": " << fault;
        press(Key::Escape);
        wait(0.6f);
        EXPECT_TRUE(canTap(control)) << "the back key leads back to \"" << control << '"';
    }
};

TEST_F(ScreensPlaythrough, EveryPageLeadsBackAndItsTabsStayUnderTheFinger) {
    prefs().setInt(common::keys::money, 3000);
    for (const Int2& screen : {Int2{800, 480}, Int2{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", screen.x, screen.y));
        options.device.screen = screen;
        launch();
        waitForControl("Accept");
        tap("Accept");
        waitForScene("menu");
        step(2);

        for (const char* page : {"Daily reward", "Settings"}) {
            tap(page);
            EXPECT_TRUE(canTap("Back")) << page;
            backTo("Open world");
        }
        tap("Levels");
        EXPECT_EQ(tryEveryTab("Levels"), 3);
        backTo("Open world");

        tap("Garage");
        wait(1.5f);
        for (const char* shop : {"Paint", "Parts", "Tuning", "Livery"}) {
            tap(shop);
            wait(1);
            if (canTap("Got it")) tap("Got it");
            EXPECT_GT(tryEveryTab(shop), 2) << shop;
            backTo(shop);
        }
        // A swatch that is for sale brings its price and buttons, and one that is owned its tick: the tabs stay.
        tap("Paint");
        wait(1);
        tap("Colours");
        const Ref<ui::Element> bar = world().findByName("Paint tabs")->get<ui::Element>();
        const float tabsAt = bar->screenRect().min.y;
        for (const char* swatch : {"Swatch 9", "Swatch 1", "Swatch 9"}) {
            tap(swatch);
            step(2);
            EXPECT_NEAR(bar->screenRect().min.y, tabsAt, 1) << swatch;
        }
        backTo("Paint");
        for (const char* shop : {"Flags", "Plate"}) {
            tap(shop);
            wait(1);
            EXPECT_TRUE(canTap("Back") || canTap("Done")) << shop;
            if (canTap("Done"))
                tap("Done");
            else
                backTo("Paint");
            wait(1);
        }
        backTo("Open world");

        tap("Three-car garage");
        wait(1.5f);
        tap("Enter the workshop");
        for (const char* shop : {"Paint", "Textures", "Plates", "Upgrades"}) {
            tap(shop);
            wait(1);
            EXPECT_TRUE(canTap("Back")) << shop;
            tryEveryTab(std::string("Three-car garage, ") + shop);
            backTo(shop);
        }
        backTo("Open world");
        quit();
        std::filesystem::remove(dataFolder.path() / "consent.json"); // So that the next run asks again.
    }
}

} // namespace
} // namespace korvanta
