/*
 * Turns lists of garments, hairstyles and beards into the tables that the creator reads, and stock
 * looks into preset records. Each table is built on the first request for a sex and icon choice,
 * then kept in a static map and shared by later callers. A table entry carries a template, so a
 * mesh is only made when a piece is built. Presets refer to garments by name and to colourways by
 * index, so they are worked out from the same tables. Slot order ties the parts together: the
 * enums, the slot array, the labels and the preset lists must agree.
 */
#include "content/scenes/creator/creator_wardrobe.h"

#include "content/models/people/person.h"
#include "content/scenes/creator/creator_icons.h"
#include "content/textures/avatar_paints.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

#include <map>

namespace korvanta::content::creator {

using namespace avatar;
using namespace palette;

namespace {

// Left-out values fall back to white trim, charcoal extra and a cost of 500, so {"Navy",
// cloth::navy} is a complete colourway. Setting the cost means spelling out both other colours
// first, as the positions are fixed.
struct Colourway {
    const char* label;
    Color main, trim = cloth::white, extra = cloth::charcoal;
    int cost = 500;
};

/// A garment of a body: the wardrobe's name, its button text and its colourways (none for an item that has only
/// its own colours).
struct Garment {
    // The key for the mesh, the icon and the name stored in presets; "None" marks an entry with
    // nothing to wear.
    const char* name;
    const char* display;
    std::vector<Colourway> colourways;
    // The price of the item itself, apart from what each colourway costs.
    int cost = 0;
    bool uniform = false;
};

const std::vector<Colourway> tees{{"Gray", cloth::grey, cloth::white},
                                  {"Black", cloth::charcoal, cloth::grey},
                                  {"Teal", cloth::teal, cloth::white, cloth::white, 800},
                                  {"Red", cloth::red, cloth::white, cloth::white, 800}};

// Builds the list afresh at each call, in the order in which the items will stand in the table.
// That order differs between the sexes, so an item is to be found by its name and not by its
// position.
std::vector<Garment> garments(ApparelSlot slot, Sex sex) {
    const bool male = sex == Sex::Male;
    switch (slot) {
    case topSlot: {
        std::vector<Garment> tops{
            {"TShirt_01", "T-shirt", tees},
            {"Shirt_01", "Shirt", {{"Plum", cloth::plum, cloth::white}, {"Sky", cloth::sky, cloth::navy}}},
            {"Hoodie_01",
             "Hoodie",
             {{"Mustard", cloth::mustard, cloth::white}, {"Gray", cloth::grey, cloth::navy}, {"Navy", cloth::navy}}},
            {"Jacket_01",
             "Jacket",
             {{"Red", cloth::red, cloth::white}, {"Charcoal", cloth::charcoal, cloth::grey, cloth::white, 1200}}},
            {"Striped_01", "Striped top", {{"Navy", cloth::white, cloth::navy}, {"Red", cloth::white, cloth::red}}},
            {"Uniform_01", "Uniform", {{"Police", cloth::navy, cloth::sky, paint::yellow, 2000}}, 0, true},
        };
        // Goes in at the front, which moves the T-shirt from position 0 to 1 for women.
        if (!male)
            tops.insert(tops.begin(), {"Sleeveless_01",
                                       "Sleeveless top",
                                       {{"Gray", cloth::grey}, {"Black", cloth::charcoal}, {"Coral", cloth::coral}}});
        return tops;
    }
    case trousersSlot: {
        std::vector<Garment> legs{
            {"Jeans_Blue_01", "Jeans", {{"Regular", cloth::denim, cloth::sky}, {"Dark", cloth::navy, cloth::denim}}},
            {"Jogging_Pants_01",
             "Joggers",
             {{"White", cloth::white, cloth::navy}, {"Black", cloth::charcoal, cloth::white}, {"Navy", cloth::navy}}},
            {"Chinos_01", "Chinos", {{"Khaki", cloth::khaki}, {"White", cloth::white}}},
            {"Shorts_01", "Shorts", {{"Khaki", cloth::khaki}, {"Navy", cloth::navy}}},
        };
        // Has no colourways, so its material list stays empty and a preset that wears it keeps
        // colourway 0.
        if (male)
            legs.insert(legs.begin(), {"Underwear_01", "Underwear", {}, 300});
        else
            legs.push_back({"Skirt_01", "Skirt", {{"Red", cloth::red, cloth::white}, {"Navy", cloth::navy}}});
        return legs;
    }
    case socksSlot:
        return {{"None", "No socks", {}}, {"Socks_01", "Socks", {{"White", cloth::white}, {"Black", cloth::charcoal}}}};
    case shoesSlot:
        return {{"Sneaker_01",
                 "Sneakers",
                 {{"Red", cloth::red, cloth::white},
                  {"White", cloth::white, cloth::grey},
                  {"Charcoal", cloth::charcoal, cloth::white},
                  {"Pink", cloth::pink, cloth::white},
                  {"Mustard", cloth::mustard, cloth::white}}},
                {"Boots_01", "Boots", {{"Leather", cloth::leather, cloth::charcoal}, {"Charcoal", cloth::charcoal}}}};
    // Serves the glasses slot, the one value without a case of its own.
    default:
        return {{"None", "No glasses", {}},
                {"Round", "Round", {{"Gold", gold, glassDark}, {"Charcoal", cloth::charcoal, glassDark}}},
                {"Square", "Square", {{"Charcoal", cloth::charcoal, glassDark}}},
                {"Sunglasses", "Sunglasses", {{"Black", cloth::charcoal, glassDark}, {"Red", cloth::red, glassDark}}}};
    }
}

// Indexed by ApparelSlot, so the order must match that enum: shoesSlot is 3 and gives Slot::Shoes.
constexpr Slot wardrobeSlots[apparelSlotCount]{Slot::Top, Slot::Trousers, Slot::Socks, Slot::Shoes, Slot::Glasses};

// Makes each mesh once for a slot, name and sex, and shares it between all the pieces built from
// it. The returned reference stays good as the map grows, because std::map doesn't move its
// entries.
const MeshPtr& pieceMesh(Slot slot, const std::string& name, Sex sex) {
    static std::map<std::tuple<Slot, std::string, Sex>, MeshPtr> made;
    MeshPtr& mesh = made[{slot, name, sex}];
    if (!mesh) mesh = wearable(slot, name).mesh(sex);
    return mesh;
}

/// A piece for the model to wear: unbound, so that the customiser binds it to the model's bones.
Template pieceTemplate(Slot slot, std::string name, Sex sex, std::string_view tag, const Dyes& dyes) {
    // The template may be built long after this call returns, so everything is captured by value,
    // and the tag is copied out of its view into a string.
    return {name, [=, tag = std::string(tag)](Object& root) {
                List<MaterialPtr> materials;
                // The order is a contract with the colourways: materials 0, 1 and 2 are main, trim
                // and extra, as in the three tints that apparelOf lists. The fourth starts out
                // white.
                for (const Color color : {dyes.main, dyes.trim, dyes.extra, colors::white})
                    materials.emplace_back(litMaterial())->setColor(property::tint, color);
                root.setTag(tag);
                root.add<SkinnedMeshRenderer>(pieceMesh(slot, name, sex), std::move(materials));
            }};
}

// Fills all four colours alike, so the MainTint that colourwayOf compares is exactly the colour
// given here.
Vestara_Apparel_Material_Definition tint(Color color) { return {color, color, color, color, nullptr}; }

// Joins a garment's data to its template, and gives one material entry for each colourway in the
// same order, so that an index into Materials is also an index into the colourways.
Apparel apparelOf(ApparelSlot slot, const Garment& garment, Sex sex, Icons icons) {
    Apparel item{
        .Name = garment.name, .DisplayName = garment.display, .Cost = garment.cost, .isUniform = garment.uniform};
    const Slot kind = wardrobeSlots[slot];
    // Everyday tops take the print that the player picks; a uniform keeps its own cloth.
    const std::string_view tag = slot == topSlot && !garment.uniform ? tags::top : "Untagged";
    // "None" keeps its place in the table but gets no mesh, so choosing it leaves the slot bare.
    if (std::string_view(garment.name) != "None")
        item.Mesh = pieceTemplate(kind, garment.name, sex, tag, {cloth::white, cloth::grey});
    const bool drawn = icons == Icons::Drawn;
    if (drawn) item.Icon = itemIcons::garment(kind, garment.name, {cloth::grey, cloth::white, cloth::charcoal});
    if (kind == Slot::Shoes) item.FootOffset.HeightOffset = 0;
    // The police uniform, for example, becomes one entry with the tints navy, sky and yellow at a
    // cost of 2000. Without drawn icons the sprite stays empty.
    for (const Colourway& way : garment.colourways)
        item.Materials.push_back(
            {way.label,
             {tint(way.main), tint(way.trim), tint(way.extra)},
             way.cost,
             drawn ? itemIcons::garment(kind, garment.name, {way.main, way.trim, way.extra}) : Sprite{}});
    return item;
}

// Nine of the ten styles are shared; men have "Spikes" where women have "Bob", and the order
// differs too.
std::vector<const char*> hairstyleNames(Sex sex) {
    if (sex == Sex::Male)
        return {"SidePart", "Quiff", "Buzz", "Spikes", "Curls", "Mohawk", "Afro", "Long", "Bun", "Ponytail"};
    return {"Ponytail", "Bob", "Long", "Bun", "Curls", "Afro", "SidePart", "Buzz", "Quiff", "Mohawk"};
}

constexpr const char* beardNames[]{"None",  "Stubble",   "Moustache", "Goatee",    "Full",
                                   "Boxed", "Chinstrap", "Circle",    "Sideburns", "Handlebar"};

// Makes the table for one hair slot, with the styles in the order of the names given. As with
// garments, "None" is listed without a mesh.
HairTable hairTable(Slot kind, const std::vector<const char*>& names, Sex sex, Icons icons) {
    auto table = std::make_shared<scrObj_Hair>();
    table->TintProperty = "_HairTint";
    for (const char* name : names) {
        Hairstyle style{.Name = name};
        if (std::string_view(name) != "None")
            style.Mesh = pieceTemplate(kind, name, sex, tags::hair, {hair::brown, cloth::red, cloth::charcoal});
        if (icons == Icons::Drawn) style.Icon = itemIcons::hairstyle(kind, name, sex);
        table->Hairstyles.push_back(std::move(style));
    }
    return table;
}

// Presets

Vestara_Property colorOf(std::string_view property, Color color, int material, std::string_view tag) {
    // The colour is stored as hex text; the material number and the tag say which material of
    // which tagged mesh it belongs to.
    return {std::string(property), toHex(color, true), 0, material, std::string(tag)};
}

// Finds the colourway by its main colour: teal among the T-shirts gives 2. With no match, or no
// colourways at all, the answer is 0. Each entry needs at least one definition, which apparelOf
// provides.
int colourwayOf(const Apparel& item, Color main) {
    for (std::size_t m = 0; m < item.Materials.size(); ++m)
        if (item.Materials[m].MaterialDefinitions.front().MainTint == main) return int(m);
    return 0;
}

// Starts from a bare default for every slot and overwrites what the look wears, so slots that a
// look doesn't mention still hold a valid record.
Vestara_CharacterData presetOf(const Look& look, std::string name) {
    Vestara_CharacterData r{.CharacterName = std::move(name)};
    // All three shapes are listed first, so the record has them even when the look sets none.
    for (const std::string_view shape : {"Heavy", "Slim", "Muscular"}) r.Blendshapes.push_back({std::string(shape)});
    for (const Look::Shape& shape : look.shapes) saveProperty(r.Blendshapes, {shape.name, "", shape.weight});
    // In the order of HairSlot: hair, brows, beard. A look without a beard keeps "None".
    r.HairNames = {"", "", "None"};
    const Vestara_Property hairColor = colorOf("_Tint", look.hair, 0, tags::hair);
    // Brows and beard start with the same colour as the hair.
    r.HairColor.assign(hairSlotCount, hairColor);
    // In the order of ApparelSlot; socks and glasses start as "None", which is a real item in
    // their tables.
    r.ApparelNames = {"", "", "None", "", "None"};
    r.ApparelMaterials.assign(apparelSlotCount, 0);
    // Only names and tints are read here, so the tables without pictures spare the drawing.
    const List<ApparelTable> tables = apparelTables(look.sex, Icons::None);
    for (const Look::Worn& worn : look.worn) {
        if (worn.slot == Slot::Hair) r.HairNames[hairSlot] = worn.name;
        if (worn.slot == Slot::Beard) r.HairNames[beardSlot] = worn.name;
        for (int slot = 0; slot < apparelSlotCount; ++slot) {
            // Hair and beard match no wardrobe slot, so they pass through this loop without
            // effect.
            if (wardrobeSlots[slot] != worn.slot) continue;
            r.ApparelNames[std::size_t(slot)] = worn.name;
            for (const Apparel& item : tables[slot]->Items)
                if (item.Name == worn.name) r.ApparelMaterials[std::size_t(slot)] = colourwayOf(item, worn.dyes.main);
        }
    }
    r.FloatProperties = {{"Height", "", 1}, {"Width", "", 1}};
    r.ColorProperties = {colorOf("_Tint", look.skin, 0, tags::skin), colorOf("_Tint", look.hair, 1, tags::skin),
                         colorOf("_Tint", look.eyes, 2, tags::skin)};
    return r;
}

} // namespace

// Gives one table for each HairSlot, in that order, for both sexes. Brows, and beards for women,
// hold only "None", so that indexing by slot works for either body.
List<HairTable> hairTables(Sex sex, Icons icons) {
    static std::map<std::pair<Sex, Icons>, List<HairTable>> made;
    List<HairTable>& tables = made[{sex, icons}];
    if (tables.empty()) {
        tables.push_back(hairTable(Slot::Hair, hairstyleNames(sex), sex, icons));
        tables.push_back(hairTable(Slot::Hair, {"None"}, sex, icons));
        tables.push_back(hairTable(Slot::Beard,
                                   sex == Sex::Male
                                       ? std::vector<const char*>(std::begin(beardNames), std::end(beardNames))
                                       : std::vector<const char*>{"None"},
                                   sex, icons));
    }
    return tables;
}

List<ApparelTable> apparelTables(Sex sex, Icons icons) {
    static std::map<std::pair<Sex, Icons>, List<ApparelTable>> made;
    List<ApparelTable>& tables = made[{sex, icons}];
    if (tables.empty()) {
        // Must follow the order of ApparelSlot, since the loop below pairs each label with the
        // slot of the same number.
        constexpr const char* labels[]{"Tops", "Trousers", "Socks", "Shoes", "Glasses"};
        for (int slot = 0; slot < apparelSlotCount; ++slot) {
            auto table = std::make_shared<scrObj_Apparel>();
            table->Label = labels[slot];
            for (const Garment& garment : garments(ApparelSlot(slot), sex))
                table->Items.push_back(apparelOf(ApparelSlot(slot), garment, sex, icons));
            tables.push_back(table);
        }
    }
    return tables;
}

// Built on the first call and shared afterwards.
PresetTable presets() {
    static const PresetTable table = [] {
        auto made = std::make_shared<scrObj_Presets>();
        // Paired by index with the stock looks, which must keep this order: look 3 becomes
        // "FemaleWhite".
        constexpr const char* names[]{"MaleWhite",   "MaleAsian",   "MaleBlack",
                                      "FemaleWhite", "FemaleAsian", "FemaleBlack"};
        for (int i = 0; i < 6; ++i) made->Presets.push_back(presetOf(stockLooks()[i], names[i]));
        return made;
    }();
    return table;
}

// The index must be 0 to 5. The reference stays valid because the static table in presets() keeps
// the records alive.
const Vestara_CharacterData& preset(int index) { return presets()->Presets[std::size_t(index)]; }

void defineCreatorResources(Resources& resources) {
    resources.define<Texture>("T_Transparent", [] {
        auto clear = std::make_shared<Texture>();
        clear->bitmap = Bitmap({4, 4});
        clear->name = "T_Transparent";
        return clear;
    });
    using avatarPaints::FaceDetail, avatarPaints::Print;
    // Entry 0 of the paths is the choice without a detail, hence the + 1. The enum must count from
    // zero in the order of the paths for each picture to land under its own name.
    for (const FaceDetail detail : {FaceDetail::Freckles, FaceDetail::Blush, FaceDetail::WarPaint})
        resources.define<Texture>(paints::faceDetails[std::size_t(detail) + 1],
                                  [detail] { return avatarPaints::faceDetail(detail); });
    for (const Print print : {Print::Stripes, Print::Checks, Print::Dots, Print::Camouflage})
        resources.define<Texture>(paints::prints[std::size_t(print) + 1],
                                  [print] { return avatarPaints::print(print); });
    // Only the checks need a trim picture of their own: the camouflage trim reuses the path of its
    // print, and the other entries are empty.
    resources.define<Texture>(paints::printTrims[std::size_t(Print::Checks) + 1],
                              [] { return avatarPaints::printTrim(Print::Checks); });
}

} // namespace korvanta::content::creator
