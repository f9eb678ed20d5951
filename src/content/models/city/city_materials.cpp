/*
 * Fills one list with a material for each mesh section and changes how strongly some of them glow.
 * The list is made on the first call and kept, so later calls hand out the same objects. lightCity
 * writes to those shared objects, so a new glow reaches whatever draws with them without a mesh
 * being rebuilt.
 */
#include "content/models/city/city_materials.h"

#include "content/textures/city_textures.h"

namespace korvanta::content::city {

namespace {

MaterialPtr textured(const TexturePtr& texture, const TexturePtr& glow = {}) {
    MaterialPtr material = litMaterial(colors::white, texture);
    if (glow) material->setTexture(property::emissionMap, glow);
    return material;
}

} // namespace

const List<MaterialPtr>& cityMaterials() {
    static const List<MaterialPtr> materials = [] {
        // Sized before it is filled, so that each material goes in at its Section number and a
        // mesh's section finds it there.
        List<MaterialPtr> all{std::vector<MaterialPtr>(sectionCount)};
        all[Plain] = litMaterial();
        all[Asphalt] = textured(cityTextures::asphalt());
        all[Paving] = textured(cityTextures::paving());
        all[Lawn] = textured(cityTextures::grass());
        all[Markings] = litMaterial();
        all[Markings]->decal = true;
        all[Windows] = textured(cityTextures::windows(), cityTextures::windowsLit());
        all[Glass] = textured(cityTextures::curtainWall(), cityTextures::curtainWallLit());
        all[Glass]->setNumber(property::gloss, 0.55f);
        all[ShopFront] = textured(cityTextures::shopFront(), cityTextures::shopFrontLit());
        all[Lamp] = litMaterial();
        all[Lamp]->glowsInVertexColor = true;
        all[Sea] = glossyMaterial(colors::white, 0.85f);
        all[Sea]->setTexture(cityTextures::water());
        all[Sheet] = textured(cityTextures::corrugated());
        all[Cloth] = litMaterial();
        all[Cloth]->twoSided = true;
        all[Cloth]->setNumber(property::flutter, 0.12f);
        all[Gloss] = glossyMaterial(colors::white, 0.5f);
        // In the order of Section. A new section needs its name at the same place here, because
        // the loop below reads sectionCount of them.
        const char* names[] = {"City plain",       "City asphalt", "City paving",      "City lawn",  "City markings",
                               "City windows",     "City glass",   "City shop fronts", "City lamps", "City sea",
                               "City sheet metal", "City cloth",   "City gloss"};
        for (int i = 0; i < sectionCount; ++i) all[i]->name = names[i];
        return all;
    }();
    return materials;
}

void lightCity(float glow) {
    const List<MaterialPtr>& all = cityMaterials();
    for (const Section lit : {Windows, Glass, ShopFront})
        all[lit]->setColor(property::emission, colors::white.shaded(glow));
    // Lamps get a fifth more than the windows: a glow of 0.5 gives them 0.6.
    all[Lamp]->setColor(property::emission, colors::white.shaded(glow * 1.2f));
}

} // namespace korvanta::content::city
