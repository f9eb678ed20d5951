// The school's screen over the driving screen.
#include "common/scene_numbers.h"
#include "content/school/school_art.h"
#include "content/school/school_parts.h"
#include "content/screens/icons.h"
#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "parking/level_start.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "school/keys.h"
#include "school/score.h"
#include "shell/helpers/timers.h"
#include "vehicles/dashboard/dashboard.h"

#include <fmt/format.h>

namespace korvanta::content::school {

namespace {

namespace style = ui::style;
using ::korvanta::school::addpoints;
using ::korvanta::school::animatorevent;

/// Seconds that a message stays up.
constexpr float messageSeconds = 2.2f, briefingSeconds = 9, briefingLetterSeconds = 0.03f;

/// A message over the road: a glass strip with a coloured edge and a line of text, which hides itself again.
Ref<Object> message(ui::Parent canvas, std::string_view name, Color edge, Vec2 inset, Ref<ui::Text>* text = nullptr,
                    std::string_view words = "") {
    const auto strip = ui::glassPanel(canvas, name, 460).at(ui::at::top, inset);
    strip.padding(ui::Margins::sides(20, 10));
    ui::shape(strip, "Edge", style::Shape::Rounded, edge).size(460, 6).at(ui::at::bottom);
    const auto line = ui::heading(strip, words.empty() ? std::string_view("XP") : words).align(ui::at::center);
    line->color = edge == style::danger ? rgb(0xffd2d2) : rgb(0xd9ffe8);
    if (text) *text = line;
    strip.add<shell::hideafter>().time = messageSeconds;
    strip.hidden();
    return strip;
}

/// A fade of a panel's canvas group over `seconds`, whose keys are seconds.
ClipPtr panelFade(const char* name, float seconds, float from, float to) {
    return share(
        Clip{name, seconds}.drive({}, Curve::linear({{0, from}, {seconds, to}}), [](Object& animated, float a) {
            if (const auto group = animated.get<ui::CanvasGroup>()) group->alpha = a;
        }));
}

/// An animator with the one parameter "reverse", which fades its panel in, and out when set to 1. The welcome, which
/// is up from the start, only fades out.
Animator& panelAnimator(Object& panel, bool fadesIn) {
    static const StateMachinePtr inAndOut = [] {
        StateMachine graph;
        graph.parameters = {{"reverse", StateMachine::Kind::Int, 0}};
        graph.layers = {{.states = {{.name = "In",
                                     .motion = panelFade("In", 0.4f, 0, 1),
                                     .transitions = {{"Out", {when::equals("reverse", 1)}}}},
                                    {.name = "Out", .motion = panelFade("Out", 0.6f, 1, 0)}}}};
        return share(std::move(graph));
    }();
    static const StateMachinePtr outOnly = [] {
        StateMachine graph;
        graph.parameters = {{"reverse", StateMachine::Kind::Int, 0}};
        graph.layers = {{.states = {{.name = "Out", .motion = panelFade("Out", 0.6f, 1, 0)}}}};
        return share(std::move(graph));
    }();
    panel.add<ui::CanvasGroup>();
    return panel.add<Animator>(fadesIn ? inAndOut : outOnly);
}

/// A ring round the engine button that pulses until the engine has been started once.
Animator& pulse(Object& ring) {
    static const StateMachinePtr machine = [] {
        Clip beat{"Pulse", 1.2f};
        beat.loops = true;
        beat.drive({}, Curve::linear({{0, 0.9f}, {0.6f, 0.1f}, {1.2f, 0.9f}}), [](Object& animated, float a) {
            if (const auto image = animated.get<ui::Image>()) image->color = image->color.withAlpha(a);
        });
        StateMachine graph;
        graph.layers = {{.states = {{.name = "Pulse", .motion = share(std::move(beat))}}}};
        return share(std::move(graph));
    }();
    return ring.add<Animator>(machine);
}

/// The belt and engine buttons of one control layout, with their hints, beside its pedals.
struct LayoutButtons {
    Ref<Object> belt, beltIcon, engine, enginePicture, beltHint, engineHint, gasHint;
    Ref<Animator> pulse;
};

/// Either button also puts the level's briefing away, which stands where the first rewards will show.
LayoutButtons layoutButtons(Object& controls, Vec2 side, addpoints& scorer, const Ref<Object>& briefing) {
    LayoutButtons made;
    const auto row = ui::row(controls, "School buttons").spacing(style::gap).at(side, {40, 350});
    const auto belt = ui::roundButton(row, icons::none, "Seat belt", 84).caption("Belt").key(Key::B);
    ui::picture(belt, "Belt picture", art::belt(false), {60, 60}).at(ui::at::center);
    belt.onClick(scorer, &addpoints::seatbeltbool).hides(briefing);
    made.belt = belt;
    made.beltIcon = ui::picture(row, "Belt lamp", art::belt(false), {56, 56});
    const auto engine = ui::roundButton(row, icons::none, "Engine", 84).caption("Engine").key(Key::G);
    const auto ring = ui::shape(engine, "Pulse", style::Shape::Ring, style::gold).fill(ui::Margins::all(-6));
    made.pulse = pulse(ring.object());
    made.enginePicture = ui::picture(engine, "Engine picture", art::engine(true), {64, 64}).at(ui::at::center);
    engine.onClick(scorer, &addpoints::startengine).hides(briefing);
    made.engine = engine;
    const auto hint = [&](std::string_view name, std::string_view words) {
        const auto chip = ui::chip(controls, icons::hint, words).named(name).at(side, {40, 460});
        chip.hidden();
        return Ref<Object>(chip);
    };
    made.beltHint = hint("Belt hint", "Fasten your seat belt");
    made.engineHint = hint("Engine hint", "Start the engine");
    made.gasHint = hint("Gas hint", "Now press the gas");
    return made;
}

/// The first run's tutorial: a welcome, then a card each for the engine, the belt and the blinkers, over a shade that
/// holds the controls back while the camera flies over the town. What it would lie over shows once it is over.
Ref<Object> addTutorial(ui::Parent canvas, const List<Ref<Object>>& afterwards) {
    const auto holder = ui::area(canvas, "Tutorial").fill();
    ui::veil(holder, "Shade");
    auto& steps = holder.add<animatorevent>();
    struct Card {
        std::string_view title, text, answer;
        void (animatorevent::*step)();
    };
    const Card cards[] = {
        {"Welcome to the driving school", "Learn the rules of the road, and earn XP for every one you keep.", "Start",
         &animatorevent::welcomanim},
        {"Start the engine", "The engine button starts your car. Its light turns green when the engine runs.", "Next",
         &animatorevent::next},
        {"Fasten your seat belt", "Tap the belt button before you drive off: it is worth 50 XP.", "Next",
         &animatorevent::next1},
        {"Use your blinkers", "Signal left before you pull away, and signal before every turn: 30 XP each.", "Next",
         &animatorevent::next2},
        {"Off you go!", "Follow the arrows to the finish. Keep to the limits and stop where the signs tell you.",
         "Drive", nullptr},
    };
    for (std::size_t k = 0; k < std::size(cards); ++k) {
        const Card& card = cards[k];
        const auto panel = ui::panel(holder, fmt::format("Tutorial {}", k + 1), 620).at(ui::at::center, {0, 40});
        panel.padding(ui::Margins::all(28)).spacing(style::gap);
        ui::title(panel, card.title);
        ui::label(panel, card.text);
        const auto answers = ui::row(panel, "Answers").spacing(style::gap);
        if (k == 3)
            ui::button(answers, icons::skip, "Skip", ui::Tone::Plain).grow().onClick(steps, &animatorevent::finishtut);
        const auto go = ui::button(answers, k == 4 ? icons::play : icons::next, card.answer).grow().key(Key::Enter);
        if (card.step)
            go.onClick(steps, card.step);
        else {
            go.hides(holder.object());
            for (const Ref<Object>& shown : afterwards) go.shows(shown);
        }
        if (k < 4) {
            Animator& fade = panelAnimator(panel.object(), k > 0);
            if (k == 0) fade.setEnabled(false); // The welcome plays out when it is answered.
            steps.anim.push_back(fade);
        }
        steps.panels.push_back(panel.object());
        if (k > 0) panel.hidden();
    }
    return holder.object();
}

/// The scorer of the level, with its messages and the belt, engine, blinker and gas hints of both control layouts.
addpoints& addScorer(Object& canvas, vehicles::Zelt_UIDashboardDisplay& dashboard, const Ref<Object>& briefing) {
    Object& holder = canvas.addChild("Scorer");
    auto& scorer = holder.addWith<addpoints>([&](addpoints& s) {
        s.positive = message(canvas, "Green message", style::good, {0, 120}, &s.pointtext);
        s.negative = message(canvas, "Red message", style::danger, {0, 190}, &s.pointtextred);
        s.seatbeltpoint = message(canvas, "Belt message", style::good, {0, 260}, &s.seatbeltpointtext);
        s.blinker = message(canvas, "Blinker message", style::good, {0, 330}, &s.blinkertext);
        s.texture = art::engine(true);
        s.offengine = art::engine(false);
        s.belton = art::belt(true);
        // The first layout is the right-hand one of the Pakistani style, the second the left-hand one.
        const LayoutButtons first = layoutButtons(*dashboard.controllerButtons, ui::at::bottomLeft, s, briefing);
        const LayoutButtons second =
            layoutButtons(*dashboard.controllerButtonslefthand, ui::at::bottomRight, s, briefing);
        s.seatbeltbtn = first.belt;
        s.seatbeltbtnright = second.belt;
        s.sealtbeltimage = first.beltIcon;
        s.sealtbelt_america = second.beltIcon;
        s.starttbutton = first.enginePicture;
        s.starttbuttonhands = second.enginePicture;
        s.beltanimobject = first.beltHint;
        s.beltanimobjectleft = second.beltHint;
        s.engineanimobej = first.engineHint;
        s.engineanimobejleft = second.engineHint;
        s.gasobject = first.gasHint;
        s.gasamerican = second.gasHint;
        s.enginebtnpak = first.pulse;
        s.enginebtnUS = second.pulse;
        // The blinker hint points at the left blinker, first among the top buttons.
        for (Ref<Object>* hint : {&s.rightindicatorobjec, &s.rightindicatorobjecleft}) {
            const auto chip = ui::chip(canvas, icons::turnLeft, "Signal left first")
                                  .named("Blinker hint")
                                  .at(ui::at::topRight, {24, 112});
            chip.add<shell::hideafter>().time = 4;
            chip.hidden();
            *hint = chip;
        }
    });
    return scorer;
}

/// The sign ahead, in the style of each road, and the warning of a road driven the wrong way.
void addRoadWarnings(Object& canvas, SchoolHud& hud) {
    // The sign that the car is coming up to, in the style of each road.
    for (Ref<Object>* icon : {&hud.signIcon, &hud.signIcon2}) {
        const auto picture = ui::picture(canvas, icon == &hud.signIcon ? "Sign" : "Sign 2", art::signs()[0], {96, 96});
        picture.at(ui::at::topLeft, {120, style::margin}).hidden();
        *icon = picture;
    }

    const auto wrong = ui::glassPanel(canvas, "Wrong way", 520).at(ui::at::center, {0, 120});
    wrong.padding(ui::Margins::all(18));
    ui::title(wrong, "WRONG WAY!").align(ui::at::center)->color = style::danger;
    wrong.hidden();
    hud.wrongWayIcon = wrong;
    const auto sentBack = ui::veil(canvas, "Sent back", style::danger.withAlpha(0.18f));
    sentBack->catchesPointer = false;
    sentBack.hidden();
    hud.wrongWayCanvas = sentBack;
}

} // namespace

SchoolHud buildSchoolHud(Scene& scene, const SchoolLevel& level, int number,
                         vehicles::Zelt_UIDashboardDisplay& dashboard) {
    World& world = scene.world();
    const auto canvas = ui::screen(scene, "School screen", layers::modeHud);
    SchoolHud hud;
    hud.canvas = canvas;

    // The briefing, typed out a letter at a time under the top buttons; it stays a few seconds and goes. After the
    // tutorial, if there is one: it is put away before its timer can start.
    const bool firstRun = number == 0 && !world.host().prefs.getFlag(::korvanta::school::keys::tutorial);
    const auto briefing = ui::glassPanel(canvas, "Briefing", 460).at(ui::at::top, {0, 112});
    if (firstRun) briefing.hidden();
    briefing.padding(ui::Margins::sides(24, 14)).spacing(style::smallGap);
    ui::heading(briefing, fmt::format("Level {}", number + 1)).align(ui::at::center)->color = style::gold;
    const auto told = ui::label(briefing, "");
    told->color = colors::white;
    auto& typer = told.add<parking::TextTyperScript>();
    typer.fullText = level.briefing;
    typer.delay = briefingLetterSeconds;
    briefing.add<shell::hideafter>().time = briefingSeconds;

    auto& scorer = addScorer(canvas.object(), dashboard, briefing);
    hud.scorer = scorer;

    hud.xpPanel = [canvas = Ref<Object>(canvas)](std::string_view words, bool good) {
        return message(*canvas, good ? "Rule reward" : "Rule penalty", good ? style::good : style::danger, {0, 400},
                       nullptr, words);
    };

    addRoadWarnings(canvas.object(), hud);

    const auto home =
        ui::roundButton(canvas, icons::home, "Home", 72).at(ui::at::topLeft, {style::margin, style::margin});
    home.onClick([&world] { world.scenes().load(sceneNumbers::menu); });

    const auto done = ui::dialog(canvas, "Level complete!", 620).hidden();
    ui::label(done, "You reached the finish. Your XP is added to your coins in the menu.");
    const auto answers = ui::row(done, "Finish answers").spacing(style::gap);
    ui::button(answers, icons::home, "Menu", ui::Tone::Plain).grow().onClick([&world] {
        world.scenes().load(sceneNumbers::menu);
    });
    ui::button(answers, icons::replay, "Again").grow().key(Key::Enter).onClick(scorer, &addpoints::restart);
    hud.finishPanel = done.object();

    if (firstRun) {
        const List<Ref<Object>> afterwards{briefing, scorer.beltanimobject, scorer.beltanimobjectleft};
        for (const Ref<Object>& shown : afterwards) shown->setActive(false);
        scorer.tutorialcards = addTutorial(canvas, afterwards);
    }
    return hud;
}

} // namespace korvanta::content::school
