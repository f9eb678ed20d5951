/*
 * Turns touches on a car into stickers and words laid on its body texture, and merges them into
 * one picture. A ray from the touch gives a texture coordinate, which moves the cursor; placing
 * then creates a decal object under brushContainer and lists it in DecalsList, where brushCounter
 * is the next free entry. The canvas camera draws background and decals into canvasTexture, which
 * the car's body wears. When the list fills, merge() makes that image the new background and
 * empties the list. The brush setters store a value, update the cursor and then refresh the
 * mirrored cursor from it, so the mirror must come last.
 */
#include "garage/livery_painter.h"

#include "common/keys.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "garage/paint_shop.h"
#include "garage/shop_common.h"
#include "platform/core/utf8.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

#include <fmt/format.h>

namespace korvanta::garage {

using shop::show;

namespace {

Vec3 withZ(Vec3 v, float z) { return {v.x, v.y, z}; }

constexpr float rayLength = 200;
constexpr float moveSeconds = 2, bakeDelay = 0.2f, cursorDelay = 0.1f;
constexpr float blinkOn = 0.5f, blinkOff = 0.2f;
/// Each decal lies this much nearer the canvas camera than the one before it, so that the last is on top.
constexpr float decalDepth = 0.0005f;

// Holds a pointer to member rather than a position, so one constant table serves the painter while
// the position itself is read from the instance when BrushZone runs.
struct ZoneRow {
    std::string_view name;
    Vec3 TexturePainter::*position;
    TexturePainter::ActualZone zone;
    float turn; ///< Degrees.
};
constexpr ZoneRow zoneRows[] = {
    {"Right", &TexturePainter::RightZone, TexturePainter::ActualZone::right, 180},
    {"Left", &TexturePainter::LeftZone, TexturePainter::ActualZone::left, 0},
    {"Hood", &TexturePainter::HoodZone, TexturePainter::ActualZone::top, 270},
    {"Front", &TexturePainter::FrontZone, TexturePainter::ActualZone::front, 270},
    {"Back", &TexturePainter::BackZone, TexturePainter::ActualZone::back, 90},
};

/// Euler angles read back in 0..360.
float positiveAngle(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360, 360.f); }

} // namespace

// Start

void TexturePainter::awake() { instance = this; }

void TexturePainter::onEnable() {
    if (!menuobj) menuobj = carManager ? carManager->MenuManager : Ref<shell::MenuManager>{};
    // Asks for two draws even if nothing changed, since canvasState() alone would report no
    // difference after the page is opened again.
    redraws = 2;
}

// The canvas is drawn on demand, only in frames after something on it changed: drawing it every frame cost about
// 12 ms of software rasterising.

std::size_t TexturePainter::canvasState() const {
    // Folds what can change the picture into one hash. Each step uses the state so far, so the
    // same values in another order give another result. Something new that alters the canvas has
    // to be mixed in here too, or the car keeps showing the old image until something else
    // changes.
    std::size_t state = 0;
    const auto mix = [&state](auto value) {
        state ^= std::hash<decltype(value)>{}(value) + 0x9e3779b9 + (state << 6) + (state >> 2);
    };
    for (const Ref<Object>& cursor : {Cursor, MirrorCursor})
        if (cursor) {
            const Vec3 at = cursor->localPosition(), size = cursor->localScale(), angles = cursor->localEuler();
            for (const float value : {at.x, at.y, size.x, size.y, angles.z}) mix(value);
            mix(cursor->isActive());
        }
    for (const Ref<SpriteRenderer>& sprite : {brushCursor, MirrorBrushCursor})
        if (sprite) {
            // The texture is compared by address, so a sprite that is swapped for one with another
            // texture counts as a change, while new pixels inside the same texture do not.
            mix(static_cast<const void*>(sprite->sprite.texture.get()));
            mix(sprite->color.a), mix(sprite->color.r), mix(sprite->color.g), mix(sprite->color.b);
            mix(sprite->object().isActive());
        }
    for (const Ref<TextRenderer>& word : {TextCursor, MirrorTextCursor})
        if (word) mix(word->text), mix(int(word->font)), mix(word->object().isActive());
    mix(brushCounter);
    // The count of children is mixed in beside brushCounter because the two can differ for a
    // while: DeleteAll sets the counter to zero at once, but the objects leave the container
    // later.
    if (brushContainer) mix(brushContainer->childCount());
    if (baseMaterial) mix(static_cast<const void*>(baseMaterial->texture().get())), mix(baseMaterial->color().r);
    return state;
}

void TexturePainter::lateUpdate() {
    if (const std::size_t state = canvasState(); state != drawnState) {
        drawnState = state;
        // Once more in the next frame, for the decals that are destroyed at the end of this one.
        redraws = 2;
    }
    // The counter goes down only when a draw really happens, so a request made before the camera
    // or its target exists stays pending. A change seen in frame 10 is drawn in frames 10 and 11,
    // and then drawing stops.
    if (redraws <= 0 || !canvasCam || !canvasCam->target) return;
    canvasCam->render();
    --redraws;
}

void TexturePainter::start() {
    back_close_sticker();
    mobile = true;
    if (CarMaterial.empty() && carManager)
        for (const auto& car : carManager->vehicleSetting) CarMaterial.push_back(car.bodymat);
    // The list gets its full length here and is filled by index later, so it has to exist before
    // the first decal is placed. The lower bound of 1 keeps it from being empty when
    // MAX_BRUSH_COUNT is zero or negative.
    DecalsList = List<Ref<Object>>(std::size_t(std::max(MAX_BRUSH_COUNT, 1)));
    SetBrushSize(sizeSlider ? sizeSlider->value() : brushSize);
    SetBrushRotation(rotationSlider ? rotationSlider->value() : rotation);
    if (baseMaterial) {
        baseMaterial->setColor(colors::white);
        baseMaterial->setTexture(property::texture, decals.hasIndex(18) ? decals[18].texture : nullptr);
    }
    SetCarSelected(carManager ? carManager->carnum : CarIndex);
    if (Cursor) Cursor->setLocalPosition(HoodZone);
    if (_mirrorType != MirrorType::off) {
        show(MirrorCursor, true);
        UpdateMirror();
    }
    if (MessageText) {
        MessageText->text.clear();
        MessageText->object().setActive(false);
    }
}

// Preference keys use this number, while CarMaterial is indexed by CarIndex. CarIndex stands in
// for it only when there is no paint shop.
int TexturePainter::paintedCar() const { return carColorManager ? carColorManager->currentcar : CarIndex; }

void TexturePainter::SetCarSelected(int car) {
    CarIndex = car;
    // The material swap runs as a routine, so the decals of the previous car are already marked
    // for removal by DeleteAll when the body later receives the canvas.
    if (object().isActive()) startRoutine(UpdateMaterials());
    DeleteAll();
}

Routine TexturePainter::UpdateMaterials() {
    const MaterialPtr body = CarMaterial.hasIndex(CarIndex) ? CarMaterial[CarIndex] : nullptr;
    if (baseMaterial && body) {
        // The background must take the body's own texture and colour before the body is given the
        // canvas below; read afterwards, they would be the canvas itself and white.
        baseMaterial->setTexture(property::texture, body->texture());
        // The canvas holds the paint under the decals, so that they keep their own colours on the car.
        baseMaterial->setColor(body->color().withAlpha(1));
    }
    // The pause leaves frames in which lateUpdate() can draw the new background, so that the body
    // does not put on a canvas still showing the old one.
    co_await wait::seconds(0.1f);
    if (body && canvasTexture) {
        body->setTexture(property::texture, canvasTexture);
        // The paint colour is already part of the canvas through baseMaterial. White keeps the
        // body from tinting it a second time.
        body->setColor(colors::white);
    }
    co_await wait::seconds(0.3f);
}

void TexturePainter::StartDecal() {
    show(removingpanel, false);
    startRoutine(UpdateMaterials());
    if (UseBlink) startRoutine(blink());
}

Routine TexturePainter::blink() {
    co_await wait::seconds(0.2f);
    // The loop has no end of its own. Only the cursor's colour changes, never DecalColor, so a
    // decal placed during the faint 0.2 seconds still gets the chosen alpha. Each change of alpha
    // also alters canvasState() and so has the canvas drawn again.
    while (true) {
        if (brushCursor) brushCursor->color = DecalColor;
        co_await wait::seconds(blinkOn);
        if (brushCursor) brushCursor->color = DecalColor.withAlpha(0.5f);
        co_await wait::seconds(blinkOff);
    }
}

// Each frame

void TexturePainter::update() {
    // The finished reward is picked up by polling a preference. The check stands before the
    // CanMove test so that the sticker is unlocked even while painting is switched off, and the
    // flag is cleared so that one video counts once.
    if (prefs().getInt(keys::rewardWatched) == 1 && stickeritem) {
        reward_video_unlock();
        prefs().setInt(keys::rewardWatched, 0);
    }
    if (!CanMove) return;
    int down = 0;
    bool began = false;
    for (const Touch& touch : input().touches())
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            ++down;
            began = touch.phase == TouchPhase::Began;
        }
    // Fingers that have just lifted are not counted. With two or more down the cursor stays where
    // it is, and with exactly one, began belongs to that finger.
    if (down != 1) return;
    if (_InputMode == InputMode::Classic) {
        // ISenabled still holds the result of the previous cursor update here, because
        // UpdateBrushCursor runs afterwards. A tap therefore places a decal only if the last
        // update found the car, and not while the arrow buttons have set moving.
        if (began && !moving && ISenabled) DoAction();
        UpdateBrushCursor();
    } else {
        UpdateBrushCursor();
        if (UiManager) UiManager->MovePointer();
    }
}

bool TexturePainter::HitTestUVPosition(Vec3& result) const {
    if (!sceneCamera || input().touches().empty()) return false;
    const Ray ray = sceneCamera->screenRay(input().touches().front().position);
    const std::optional<Hit> hit = Physics::of(world()).castRay(ray, rayLength);
    if (!hit || !hit->collider) return false;
    const auto mesh = hit->collider->object().get<MeshCollider>();
    // An object can carry several colliders, so the one that was hit must be the mesh collider
    // itself. The texture coordinate is used only from a collider that has a mesh.
    if (!mesh || mesh.get() != hit->collider.get() || !mesh->mesh()) return false;
    const float s = canvasCam ? canvasCam->orthographicSize : 0.5f;
    // Shifts texture coordinates so that the canvas centre becomes the origin. With an
    // orthographic size of 0.5, the coordinate (0.75, 0.25) becomes (0.25, -0.25), and (0.5, 0.5)
    // becomes (0, 0).
    result = {hit->uv.x - s, hit->uv.y - s, 0};
    return true;
}

void TexturePainter::refreshPointer(bool shown) {
    if (_InputMode == InputMode::Advanced && UiManager) UiManager->EnableDisablePointer(shown);
}

void TexturePainter::UpdateBrushCursor() {
    Vec3 at;
    if (HitTestUVPosition(at)) {
        if (Cursor && brushContainer) {
            Cursor->setActive(true);
            // The local depth is saved first because setting the world position overwrites it; it
            // is put back two steps later.
            const Vec3 local = Cursor->localPosition();
            Cursor->setPosition(at + brushContainer->position());
            // The cursor keeps its depth in front of the decals.
            Cursor->setLocalPosition({Cursor->localPosition().x, Cursor->localPosition().y, local.z});
        }
        ISenabled = true;
        if (_mirrorType != MirrorType::off) {
            show(MirrorCursor, true);
            UpdateMirror();
        }
        refreshPointer(true);
        return;
    }
    // start() sets mobile, so after that a finger that leaves the car keeps the cursors where they
    // were, and ApplyDecals can still use that position.
    if (!mobile) {
        show(Cursor, false);
        show(MirrorCursor, false);
    }
    ISenabled = false;
    refreshPointer(false);
}

// Placing decals

Vec3 TexturePainter::scaleOf(bool word) const {
    const float share = word ? wordShare : 1;
    // The flips are factors of 1 or -1, so a negative scale mirrors the decal. With brushSize 2,
    // XBrushSize 0.5 and flippedX -1, the x scale is -1 for a sticker and -0.1 for a word.
    return Vec3{flippedX * XBrushSize * brushSize, flippedY * YBrushSize * brushSize, brushSize} * share;
}

Object& TexturePainter::makeDecal(bool word, const std::string& name) {
    Object& made = world().instantiate(word ? textEntity : decalEntity, {.parent = brushContainer, .name = name});
    // The whole tree of the new object takes the container's layer, so that its children are drawn
    // by the same cameras as the container.
    made.setLayerOfTree(brushContainer->layer());
    if (word) {
        if (const auto text = made.get<TextRenderer>()) {
            text->font = fonts.hasIndex(fontIndex) ? fonts[fontIndex] : Font::Bold;
            text->color = DecalColor;
            text->text = DecalText;
        }
    } else if (const auto sprite = made.get<SpriteRenderer>()) {
        // An index outside the list leaves the sprite that the template came with; for words, a
        // bad font index falls back to bold instead.
        if (decals.hasIndex(decalsIndex)) sprite->sprite = decals[decalsIndex];
        sprite->color = DecalColor;
    }
    // Writes at brushCounter without checking for room, so bakeIfFull must have run before. The
    // counter moves on only after the entry is stored.
    DecalsList[brushCounter] = made;
    ++brushCounter;
    return made;
}

/// A full list is merged into the canvas before more decals are placed.
void TexturePainter::bakeIfFull(int needed) {
    // With 1000 entries and a mirrored pair to place, 998 + 2 still fits, while 999 + 2 does not
    // and causes a merge.
    if (brushCounter + needed <= DecalsList.count()) return;
    const TexturePtr merged = merge();
    // If no picture could be made, the placed decals are dropped, so that the list has free
    // entries either way.
    if (!merged) DeleteAll();
}

void TexturePainter::place(bool word, const Vec3* local) {
    if (!brushContainer || DecalsList.empty()) return;
    const bool mirrored = _mirrorType != MirrorType::off && MirrorCursor;
    // This has to come before the depth is worked out, since a merge sets brushCounter back to
    // zero. Room for both halves of a mirrored pair is made at once, so that no merge falls
    // between them.
    bakeIfFull(mirrored ? 2 : 1);
    // Depth follows the order of placing. With four decals on the canvas, the next lies at -0.0025
    // and its mirrored copy, placed after it, at -0.003.
    const float depth = -decalDepth * float(brushCounter + 1);
    Object& made = makeDecal(word, word ? "TextEntity" : "DecalEntity");
    made.setLocalRotation(fromEuler(0, 0, rotation));
    // A given point is taken as local to the container, as DoAction passes it. Without one the
    // decal goes to the cursor's world position, and only its local depth is replaced.
    if (local)
        made.setLocalPosition({local->x, local->y, depth});
    else if (Cursor) {
        made.setPosition(Cursor->position());
        made.setLocalPosition(withZ(made.localPosition(), depth));
    }
    made.setLocalScale(scaleOf(word));
    if (mirrored) placeMirrored(word);
}

void TexturePainter::placeMirrored(bool word) {
    const float depth = -decalDepth * float(brushCounter + 1);
    Object& made = makeDecal(word, word ? "TextEntityMirrored" : "DecalEntityMirrored");
    // Position, turn and scale all come from MirrorCursor, so it must be up to date: a setter that
    // moves the cursor without calling UpdateMirror would put the copy in the wrong place.
    made.setPosition(MirrorCursor->position());
    made.setRotation(MirrorCursor->rotation());
    made.setLocalPosition(withZ(made.localPosition(), depth));
    made.setLocalScale(MirrorCursor->localScale() * (word ? wordShare : 1));
}

void TexturePainter::DoAction() {
    // The flag is set below when the list is full and cleared by ShowCursor, so taps in between
    // add nothing to a canvas that is about to be merged.
    if (saving) return;
    Vec3 at;
    if (HitTestUVPosition(at)) place(_DecalType == DecalType::Text, &at);
    if (brushCounter >= MAX_BRUSH_COUNT) {
        show(Cursor, false);
        show(MirrorCursor, false);
        saving = true;
        startRoutine(SaveTexture(prefs().getInt(keys::livery(paintedCar())) - keys::liverySlotBase));
    }
}

void TexturePainter::ApplyDecals() {
    prefs().setInt(keys::stickerTutorial, 5);
    // Blanking the cursor does not affect the decal placed next, because makeDecal takes its
    // sprite from decals by index and not from the cursor.
    if (brushCursor) brushCursor->sprite = {};
    place(_DecalType == DecalType::Text, nullptr);
    prefs().setInt(keys::finish, keys::liveryFinish);
    prefs().setInt(keys::customTexture(paintedCar()), 1);
}

void TexturePainter::UpdateMirror() {
    if (MirrorBrushCursor) {
        if (decals.hasIndex(decalsIndex)) MirrorBrushCursor->sprite = decals[decalsIndex];
        MirrorBrushCursor->color = DecalColor;
    }
    if (MirrorTextCursor) {
        MirrorTextCursor->font = fonts.hasIndex(fontIndex) ? fonts[fontIndex] : Font::Bold;
        MirrorTextCursor->text = DecalText;
        MirrorTextCursor->color = DecalColor;
    }
    if (_mirrorType == MirrorType::off || !MirrorCursor || !Cursor) return;
    const bool word = _DecalType == DecalType::Text;
    if (MirrorTextCursor) MirrorTextCursor->object().setActive(word);
    if (MirrorBrushCursor) MirrorBrushCursor->object().setActive(!word);
    const Vec3 at = Cursor->localPosition(), size = Cursor->localScale();
    Vec3 angles = Cursor->localEuler();
    // Brings the angles into 0 to 360 before they are mirrored: -30 becomes 330, and 750 becomes
    // 30.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = positiveAngle(angles[axis]);
    // The two sides of the car lie side by side in its texture, one the mirror of the other across the middle.
    MirrorCursor->setLocalPosition({-at.x, at.y, at.z});
    MirrorCursor->setLocalScale(_mirrorType == MirrorType::on ? Vec3{-size.x, size.y, size.z}
                                                              : Vec3{-size.x, -size.y, size.z});
    // Mirroring across the vertical middle reverses the turn. A cursor at x 0.2 turned by 30
    // degrees gets a mirror at x -0.2 turned by 330, with its width negated.
    MirrorCursor->setLocalEuler({angles.x, angles.y, 360 - angles.z});
}

// Brush settings

void TexturePainter::SetBrushSize(float size) {
    brushSize = size;
    // The scale is built again from the stored factors instead of being multiplied onto the old
    // one, so that repeated slider moves do not add up and the flips are kept.
    if (Cursor) Cursor->setLocalScale({flippedX * XBrushSize * size, flippedY * YBrushSize * size, size});
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::SetBrushSizeX(float size) {
    XBrushSize = size;
    if (Cursor) Cursor->setLocalScale({brushSize * flippedX * size, brushSize * flippedY * YBrushSize, brushSize});
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::SetBrushSizeY(float size) {
    YBrushSize = size;
    if (Cursor) Cursor->setLocalScale({brushSize * flippedX * XBrushSize, brushSize * flippedY * size, brushSize});
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::FlipX() {
    flippedX = -flippedX;
    if (Cursor) Cursor->setLocalScale(Cursor->localScale() * Vec3{-1, 1, 1});
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::FlipY() {
    flippedY = -flippedY;
    if (Cursor) Cursor->setLocalScale(Cursor->localScale() * Vec3{1, -1, 1});
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::SetBrushRotation(float degrees) {
    // Near a quarter turn the brush snaps to it; near no turn at all it does not.
    for (const float quarter : {90.f, 180.f, 270.f})
        if (degrees > quarter - 5 && degrees < quarter + 5) degrees = quarter;
    rotation = degrees;
    if (Cursor) Cursor->setLocalEuler({0, 0, degrees});
    if (rotationText) rotationText->text = fmt::format("{:g}°", degrees);
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::setChannel(float& channel, float value) {
    // The channel is a reference to one of the four colour fields, so it must be written before
    // DecalColor is put together from them. A value of 1.4 is stored as 1.
    channel = clamp01(value);
    DecalColor = {redDecalColor, greenDecalColor, blueDecalColor, alphaDecalColor};
    if (brushCursor) brushCursor->color = DecalColor;
    if (TextCursor) TextCursor->color = DecalColor;
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::SetDecalType(bool sticker) {
    _DecalType = sticker ? DecalType::Decal : DecalType::Text;
    if (brushCursor) brushCursor->object().setActive(sticker);
    if (MirrorBrushCursor) MirrorBrushCursor->object().setActive(sticker);
    if (TextCursor) TextCursor->object().setActive(!sticker);
    if (MirrorTextCursor) MirrorTextCursor->object().setActive(!sticker);
}

void TexturePainter::SetBrushDecal(int sticker) {
    show(removebutton, false);
    if (prefs().getInt(keys::stickerTutorial) == 0) prefs().setInt(keys::stickerTutorial, 1);
    // An unknown index leaves the current sticker, its shop buttons and the decal type as they
    // were.
    if (!decals.hasIndex(sticker)) return;
    decalsIndex = sticker;
    decalvalue = sticker;
    // The cursor shows the sticker even when it is not owned, as a preview; what differs below is
    // whether Select or Buy is offered.
    if (brushCursor) brushCursor->sprite = decals[sticker];
    if (_mirrorType != MirrorType::off) UpdateMirror();
    SetDecalType(true);
    // The shop's half: a sticker that is not owned shows its price and the ways to own it.
    const int price = stickerprice.hasIndex(sticker) ? stickerprice[sticker] : 0;
    // A sticker with no price is every player's: it shows neither a price nor a way to buy it.
    if (price > 0 && prefs().getInt(keys::stickerSelected(sticker)) <= 0) {
        if (CarPrice) CarPrice->text = std::to_string(price) + " $";
        show(paintpriceObj, true);
        if (prefs().getInt(common::keys::money) >= price) {
            if (Buy && Buy->childCount() > 0)
                if (const auto label = Buy->getInChildren<ui::Text>()) label->setEnabled(true);
            show(Locked, false);
        } else {
            show(Locked, true);
        }
        show(Buy, true);
        show(reward_btn, true);
        show(Select, false);
    } else {
        show(Buy, false);
        show(reward_btn, false);
        show(paintpriceObj, false);
        show(Select, true);
    }
}

void TexturePainter::SetTextFont(int font) {
    show(removebutton, false);
    // The index is stored even when no such font exists. The cursor then keeps its font, and
    // placed words use bold.
    fontIndex = font;
    if (TextCursor && fonts.hasIndex(font)) TextCursor->font = fonts[font];
    if (_mirrorType != MirrorType::off) UpdateMirror();
    SetDecalType(false);
    show(Buy, false);
    show(reward_btn, false);
    show(paintpriceObj, false);
    // Words have no price, so they can be selected at once and the buttons left over from a
    // sticker are hidden.
    show(Select, true);
}

void TexturePainter::SetTextString(const std::string& text) {
    // A word is only shown, never read as anything else, and is kept short enough to fit the car.
    std::u32string letters = decodeUtf8(text);
    // The cut is made on decoded characters and not on bytes, so that it cannot split a character
    // that takes several bytes. A word of 30 letters keeps its first 24.
    if (letters.size() > std::size_t(longestWord)) letters.resize(longestWord);
    DecalText = encodeUtf8(letters);
    if (TextCursor) TextCursor->text = DecalText;
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::SetMirrorType(int mode) {
    // The number is cast straight to MirrorType, so the range must match the three values of that
    // enum.
    if (mode < 0 || mode > 2) return;
    _mirrorType = MirrorType(mode);
    show(MirrorCursor, mode != 0);
    if (mode != 0) UpdateMirror();
}

void TexturePainter::BrushZone(const std::string& zone) {
    const auto row = std::ranges::find(zoneRows, zone, &ZoneRow::name);
    // An unknown name leaves the cursor, the zone and the rotation alone.
    if (row != std::end(zoneRows)) {
        if (Cursor) Cursor->setLocalPosition(withZ(this->*row->position, Cursor->localPosition().z));
        // The zone is kept for moveBrush, which picks its directions by it.
        _zone = row->zone;
        if (AutoRotateDecalInZone) {
            SetBrushRotation(row->turn);
            // The slider is moved without notifying its listeners, because the rotation has just
            // been set directly.
            if (rotationSlider) rotationSlider->setValue(row->turn, ui::Notify::No);
        }
    }
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::moveBrush(int direction, float step) {
    if (!Cursor) return;
    // Holds off placing by tap in Classic mode, so that pressing an arrow button does not also put
    // down a decal; endMove clears it.
    moving = true;
    Cursor->setActive(true);
    // Right, left, up and down on the screen, by the side of the car that the cursor is on.
    static constexpr Vec2 moves[5][4] = {
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, // right
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}, // left
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}, // top
        {{0, 1}, {0, -1}, {-1, 0}, {1, 0}}, // back
        {{0, -1}, {0, 1}, {1, 0}, {-1, 0}}, // front
    };
    // The row is the value of ActualZone, so the table must keep the order of that enum, and the
    // column is the direction that the MoveBrush methods pass. On the back, up by 0.01 is (-1, 0)
    // times 0.01, which lowers x by 0.01.
    const Vec2 by = moves[int(_zone)][direction] * step;
    Cursor->setLocalPosition(Cursor->localPosition() + Vec3{by, 0});
    if (_mirrorType != MirrorType::off) UpdateMirror();
    startRoutine(endMove());
}

Routine TexturePainter::endMove() {
    co_await wait::seconds(moveSeconds);
    moving = false;
}

void TexturePainter::Undo() {
    // Takes back one entry, so a mirrored pair needs two calls, the copy going first. Decals that
    // were merged are part of the background and can no longer be undone.
    if (brushCounter <= 0) return;
    if (const Ref<Object>& last = DecalsList[brushCounter - 1]) last->destroy();
    DecalsList[brushCounter - 1] = {};
    --brushCounter;
}

void TexturePainter::DeleteAll() {
    brushCounter = 0;
    // Destroyed objects leave the container only at the end of the frame, so the indices stay
    // valid during the loop. Whatever is a child of the container goes, listed or not, so nothing
    // lasting may be parented to it.
    if (brushContainer)
        for (int k = 0; k < brushContainer->childCount(); ++k) brushContainer->child(k).destroy();
    for (Ref<Object>& entry : DecalsList) entry = {};
}

// Baking

TexturePtr TexturePainter::merge() {
    if (!canvasTexture) return nullptr;
    auto merged = std::make_shared<Texture>();
    // Draws right away, because a decal placed earlier in this frame is not in the canvas until
    // lateUpdate() runs.
    if (canvasCam && canvasCam->target) canvasCam->render();
    merged->bitmap = readBack(world(), canvasTexture);
    merged->filter = TextureFilter::Linear;
    merged->name = "Livery";
    // Up to this point nothing has been changed, so after a failed read the decals and the
    // background are still as they were.
    if (merged->bitmap.empty()) return nullptr;
    brushCounter = 0;
    DeleteAll();
    // The picture already contains the old background with the decals on it, so it replaces that
    // background, and the decal objects removed above are not missed.
    if (baseMaterial) baseMaterial->setTexture(property::texture, merged);
    return merged;
}

Routine TexturePainter::SaveTexture(int slot) {
    co_await wait::seconds(bakeDelay);
    const TexturePtr merged = merge();
    // Without a picture nothing is written to the slot, but the flag is still released below. From
    // DoAction to that release about 0.3 seconds pass: 0.2 here and 0.1 for the delayed call.
    if (merged) startRoutine(SaveTextureToFile(merged, slot));
    callAfter("ShowCursor", cursorDelay, &TexturePainter::ShowCursor);
    prefs().setInt(keys::finish, keys::liveryFinish);
}

void TexturePainter::ShowCursor() {
    saving = false;
    cancelCalls("ShowCursor");
}

} // namespace korvanta::garage
