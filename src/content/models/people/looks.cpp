/*
 * Supplies the people to dress: a fixed list of looks and a generator for crowds. Both fill in a
 * Look with body colours, worn things by slot and name, and weights for blend shapes. The names
 * have to match the wardrobe and the shapes of the meshes, because they are looked up when the
 * figure is built. The generator takes its chances from the given Random alone, so the same
 * sequence gives the same person as long as the order of the draws is kept.
 */
#include "content/models/people/person.h"

namespace korvanta::content {

namespace {

using namespace palette;

constexpr Color brownEyes = rgb(0x6B4426), blueEyes = rgb(0x3F86C9), greenEyes = rgb(0x4C9160);

template <class Items> auto pickFrom(Random& random, const Items& items) {
    // The list must not be empty. The item is returned as a copy, so it does not depend on how
    // long the list lives.
    return items[random.range(0, int(items.size()))];
}

std::string oneOf(Random& random, const List<const char*>& names) { return random.pick(names); }

} // namespace

const List<Look>& stockLooks() {
    // Dyes left out of an entry keep their defaults, so a single colour sets Main only. The
    // ponytail names just its trim, as its main colour comes from the hair.
    static const List<Look> looks{
        {Sex::Male,
         skins[1],
         hair::chestnut,
         blueEyes,
         {{Slot::Hair, "SidePart"},
          {Slot::Top, "Jacket_01", {cloth::red}},
          {Slot::Trousers, "Jeans_Blue_01", {cloth::denim, cloth::sky}},
          {Slot::Shoes, "Sneaker_01", {cloth::charcoal}}}},
        {Sex::Male,
         skins[2],
         hair::black,
         brownEyes,
         {{Slot::Hair, "Quiff"},
          {Slot::Top, "TShirt_01", {cloth::teal}},
          {Slot::Trousers, "Shorts_01", {cloth::khaki}},
          {Slot::Socks, "Socks_01", {cloth::white}},
          {Slot::Shoes, "Sneaker_01", {cloth::red}},
          {Slot::Glasses, "Square", {cloth::charcoal}}},
         {{"Slim", 0.4f}}},
        {Sex::Male,
         skins[4],
         hair::black,
         brownEyes,
         {{Slot::Hair, "Curls"},
          {Slot::Beard, "Full"},
          {Slot::Top, "Hoodie_01", {cloth::mustard}},
          {Slot::Trousers, "Jogging_Pants_01", {cloth::navy}},
          {Slot::Shoes, "Sneaker_01", {cloth::white, cloth::grey}}},
         {{"Muscular", 0.6f}}},
        {Sex::Female,
         skins[0],
         hair::blond,
         greenEyes,
         {{Slot::Hair, "Ponytail", {.trim = cloth::red}},
          {Slot::Top, "Sleeveless_01", {cloth::coral}},
          {Slot::Trousers, "Jeans_Blue_01", {cloth::denim, cloth::sky}},
          {Slot::Shoes, "Sneaker_01", {cloth::pink}}}},
        {Sex::Female,
         skins[1],
         hair::black,
         brownEyes,
         {{Slot::Hair, "Bob"},
          {Slot::Top, "Striped_01", {cloth::white, cloth::navy}},
          {Slot::Trousers, "Skirt_01", {cloth::red}},
          {Slot::Shoes, "Boots_01", {cloth::leather, cloth::charcoal}}}},
        {Sex::Female,
         skins[4],
         hair::brown,
         brownEyes,
         {{Slot::Hair, "Long"},
          {Slot::Top, "Shirt_01", {cloth::plum}},
          {Slot::Trousers, "Chinos_01", {cloth::white}},
          {Slot::Shoes, "Sneaker_01", {cloth::mustard}},
          {Slot::Glasses, "Round", {gold}}}},
    };
    return looks;
}

Look randomLook(Random& random) {
    const bool female = random.chance(0.5f);
    // Values in braces are evaluated from left to right, so the draws for skin, hair and eyes keep
    // this order. Brown is listed twice and comes up in two cases out of four.
    Look look{female ? Sex::Female : Sex::Male, pickFrom(random, skins), pickFrom(random, hairs),
              random.pick<Color>({brownEyes, brownEyes, blueEyes, greenEyes})};
    const auto wear = [&](Slot slot, const std::string& name, Dyes dyes = {}) {
        look.worn.push_back({slot, name, dyes});
    };
    const auto any = [&](Slot slot) { return pickFrom(random, wardrobe(slot)).name; };
    // One draw to a statement, so that every compiler makes the same crowd.
    const Color top = pickFrom(random, cloths), shoe = pickFrom(random, cloths);
    // Starting from the top's colour forces at least one draw, and the loop repeats until the legs
    // differ from the top. The choices need two different colours or more, or it might not end.
    Color legs = top;
    while (legs == top)
        legs = random.pick<Color>({cloth::denim, cloth::navy, cloth::khaki, cloth::charcoal, cloth::olive});

    wear(Slot::Hair, female ? oneOf(random, {"Ponytail", "Bun", "Bob", "Long", "Curls"})
                            : oneOf(random, {"SidePart", "Quiff", "Buzz", "Spikes", "Curls"}));
    // The trim is white, or navy on a white top, where white would not show.
    wear(Slot::Top, any(Slot::Top), {top, top == cloth::white ? cloth::navy : cloth::white});
    wear(Slot::Trousers,
         female && random.chance(0.35f)
             ? "Skirt_01"
             : oneOf(random, {"Jeans_Blue_01", "Chinos_01", "Jogging_Pants_01", "Shorts_01"}),
         {legs, lerp(legs, cloth::white, 0.5f)});
    wear(Slot::Shoes, "Sneaker_01", {shoe});
    // For a woman the chance is not drawn at all, so the draws that follow depend on the sex as
    // well.
    if (!female && random.chance(0.3f)) wear(Slot::Beard, any(Slot::Beard));
    // The second dye colours the lenses of sunglasses; clear spectacles do not use it.
    if (random.chance(0.2f)) wear(Slot::Glasses, any(Slot::Glasses), {cloth::charcoal, glassDark});

    // One build for each person, so that Heavy and Slim are not mixed.
    look.shapes.push_back({oneOf(random, {"Heavy", "Slim", "Muscular"}), random.range(0.f, 0.8f)});
    // A negative weight moves the vertices the opposite way, so each feature can shrink as well as
    // grow.
    for (const char* feature : {"JawWidth", "EyeSize", "NoseSize", "MouthWidth"})
        look.shapes.push_back({feature, random.range(-0.6f, 0.6f)});
    return look;
}

} // namespace korvanta::content
