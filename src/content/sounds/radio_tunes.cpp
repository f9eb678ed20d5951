#include "content/sounds/radio_tunes.h"

#include "content/sounds/tune.h"

#include <numeric>

namespace korvanta::content::sounds {

namespace {

/// The sections of a song laid end to end, so that a line can be written once a section.
std::string_view joined(std::initializer_list<std::string_view> sections) {
    // Kept for the whole run: a tune holds views of its lines.
    static std::vector<std::unique_ptr<std::string>> kept;
    return *kept.emplace_back(std::make_unique<std::string>(
        std::accumulate(sections.begin(), sections.end(), std::string(),
                        [](std::string whole, std::string_view part) { return whole.append(part); })));
}

/// Station 0, for walking: jazzy chords, a swung beat and a soft lead, all a little muffled.
Tune sundayStroll() {
    const std::string_view verse = "..6-4-2- 3-2----- ..3-5-a- c---a--- ..b-a-6- 5------- ..3-5-6- 5---....";
    const std::string_view bridge = "a-6-4-6- 7---5--- ..a-c-a- b---.... a-6-a-c- b-a-7-5- 6-----4- 7-----..";
    return {
        .name = "Sunday Stroll",
        .beatsPerMinute = 84,
        .keyNote = 65,
        .chords = joined({"25162511", "25162511", "43624325"}),
        .melody = joined({verse, verse, bridge}),
        .bass = "1---..5.",
        .arpeggio = ".35..53.",
        .drums = "KhShhKSh KhSh.KSo",
        .lead = Wave::Triangle,
        .swing = 0.3f,
        .warmth = 2400,
    };
}

/// Station 1: bright synth-pop with a pumping octave bass.
Tune neonAvenue() {
    const std::string_view verse = "5-3-5-65 3---1-.. 4-6-a-64 5---..23 5-3-5-a- b-a-6-3- 4-6-a-c- b-----..";
    const std::string_view chorus = "a-a-a-b- b-7-5-.. 7-7-7-a- a-6---.. a-a-a-c- d-c-b-7- a------- ....5-67";
    const std::string_view rest = "........ ........ ........ ........";
    const std::string_view ending = "5-3-5-65 3---1-.. 4-6-a-64 5-------";
    return {
        .name = "Neon Avenue",
        .beatsPerMinute = 118,
        .keyNote = 60,
        .chords = joined({"1645", "16451645", "45364511", "16451645", "45364511", "1645"}),
        .melody = joined({rest, verse, chorus, verse, chorus, ending}),
        .bass = "1a1a1a1a",
        .arpeggio = "135a535a",
        .drums = "KhShKhSh KhShKKSo",
        .lead = Wave::Saw,
        .kit = Kit::Electro,
    };
}

/// Station 2: funk, with a busy bass, brass stabs and a lead that answers them.
Tune brassBoulevard() {
    const std::string_view riff = "........5-7-a-7- 5---3-..1-3-5... ........6-a-6-4- 4-------........"
                                  "........5-7-a-b- c---b-a-7-5-.... a-------c---a--- 7---5---2---....";
    const std::string_view rest = "................";
    return {
        .name = "Brass Boulevard",
        .beatsPerMinute = 100,
        .keyNote = 64,
        .minor = true,
        .chords = "11441165 11441165 11441165 11441165",
        .melody = joined({riff, riff, rest, rest, rest, rest, rest, rest, rest, rest, riff}),
        .bass = "1-.a..1.5-.7.a..",
        .drums = "K.hhS.hKh.KhS.ho",
        .lead = Wave::Square,
        .stepsPerBeat = 4,
        .stabs = "....x.....x-..x.",
    };
}

/// Station 3: a chip tune, all squares and fast arpeggios.
Tune pixelRush() {
    const std::string_view verse = "5-3-5-a-5-3-1-3- 2-5-7-b-7---5--- 6-a-c-a-6-a-3--- 4-6-a-6-4-6-a-b-"
                                   "c---a---5---a--- b---7---5---7-b- a---6---4---6-a- 7---5-6-7-------";
    const std::string_view chorus = "c-c-a-c-e---c--- d-d-a-d-f---d--- e---c---a---c--- b---7---5-------"
                                    "c-c-a-c-e---c--- d-d-a-d-f---e-d- b---d---f---d--- e-------........";
    return {
        .name = "Pixel Rush",
        .beatsPerMinute = 150,
        .keyNote = 62,
        .chords = joined({"15641545", "64156425", "15641545", "64156425", "15641545", "64156425"}),
        .melody = joined({verse, chorus}),
        .bass = "1.a.1.a.1.a.1.5.",
        .arpeggio = "135a135a135a135a",
        .drums = "K.h.S.h.K.hKS.h.",
        .lead = Wave::Square,
        .stepsPerBeat = 4,
        .bassWave = Wave::Triangle,
        .kit = Kit::Chip,
    };
}

/// Station 4, for driving: house, four to the floor, with the band breathing under the kick.
Tune harbourLights() {
    const std::string_view hook = "e-.e-.c-a-..c-e- f-.f-.c-a-..c-f- g-.g-.e-c-..e-g- g-.f-.e-d-..b---";
    const std::string_view answer = "e-------c---a--- f-------a---c--- g-------e---c--- d-------b-------";
    const std::string_view rest = "................ ................ ................ ................";
    return {
        .name = "Harbour Lights",
        .beatsPerMinute = 124,
        .keyNote = 57,
        .minor = true,
        .chords = "1637163716371637 1637163716371637 1637163716371637",
        .melody = joined({rest, rest, hook, hook, answer, answer, rest, rest, hook, hook, answer, answer}),
        .bass = "..1-..1-..1-..a-",
        .arpeggio = "a.5.c.5.a.5.c.5.",
        .drums = "K.o.X.o.K.o.X.oh",
        .lead = Wave::Saw,
        .stepsPerBeat = 4,
        .stabs = "...x-..x-...x-..",
        .duck = 0.5f,
        .kit = Kit::Electro,
    };
}

} // namespace

List<AudioClipPtr> radioTunes() {
    static const List<AudioClipPtr> tunes{perform(sundayStroll()), perform(neonAvenue()), perform(brassBoulevard()),
                                          perform(pixelRush()), perform(harbourLights())};
    return tunes;
}

AudioClipPtr carAlarm() {
    static const AudioClipPtr clip = synthesise("car alarm", 0.5f, [](Sound& sound) {
        for (const float at : {0.f, 0.2f})
            sound.add({.wave = Wave::Square,
                       .hz = 2000,
                       .toHz = 2300,
                       .at = at,
                       .length = 0.13f,
                       .attack = 0.004f,
                       .release = 0.02f,
                       .lowPass = 6000,
                       .vibrato = 0.01f});
        // Quiet in itself: the radio plays it five times as loud.
        sound.normalise(0.15f);
    });
    return clip;
}

} // namespace korvanta::content::sounds
