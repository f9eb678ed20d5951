#include "content/templates/avatar_model.h"

#include "avatar/character_customization.h"
#include "content/models/people/face_paint.h"
#include "content/models/people/person.h"
#include "content/scenes/creator/creator_wardrobe.h"
#include "content/textures/painter.h"
#include "platform/core/per_run.h"
#include "platform/scene/resources.h"

namespace korvanta::content {

using namespace avatar;
using namespace creator;

namespace {

/// The body's brows are painted over by this, in the colour of the hair.
constexpr std::string_view browShadeProperty = "_BrowShade";

} // namespace

CharacterCustomization& buildAvatarModel(Object& model, Sex sex, bool withIcons) {
    humanSkeleton(sex)->build(model);
    const Look& first = stockLooks()[sex == Sex::Male ? 0 : 3];
    SkinnedMeshRenderer& body = addPiece(model, "Body", bodyMesh(sex), {first.skin, first.hair, first.eyes});
    body.object().setTag(creator::tags::skin);
    // The brows take the colour that the hair is given, over the one that the look started with.
    static PerRun<TexturePtr> browShade(+[] { return Painter({4, 4}, colors::white.shaded(0.85f)).texture(); });
    Material& brows = *body.ownMaterials()[1];
    brows.layers.push_back({std::string(browShadeProperty), MaterialLayer::Mode::Over, "_HairTint"});
    brows.setTexture(browShadeProperty, *browShade);
    // A layer over the face for freckles and face paint, bare to begin with.
    SkinnedMeshRenderer& paint = addPiece(model, "Face paint", facePaintLayer(sex), {colors::white});
    paint.object().setTag(creator::tags::face);
    Material& paintLayer = *paint.ownMaterials()[0];
    paintLayer.blend = Blend::Alpha;
    paintLayer.setTexture(property::texture, model.world().resources().find<Texture>(paints::noFaceDetail));
    // Plain clothes until a look is put on.
    SkinnedMeshRenderer& plain =
        addPiece(model, "Default clothes", wearable(Slot::Trousers, "Underwear_01").mesh(sex), {palette::cloth::grey});
    model.add<DefaultCloth>().DefaultCloths = plain.object();
    model.add<ScaleCharacter>();
    auto& head = model.findBelow(bone::name(bone::Head))->add<ScaleCharacter>();
    head.Mode = ScaleCharacter::ScaleMode::CounterScale;
    for (const bone::Index foot : {bone::LeftFoot, bone::RightFoot})
        model.findBelow(bone::name(foot))->add<TransformBone>();

    auto& customizer = model.add<CharacterCustomization>();
    customizer.MainMesh = body;
    const Icons icons = withIcons ? Icons::Drawn : Icons::None;
    customizer.HairTables = hairTables(sex, icons);
    customizer.ApparelTables = apparelTables(sex, icons);
    customizer.Presets = presets();
    return customizer;
}

} // namespace korvanta::content
