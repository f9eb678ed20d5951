#include "garage/livery_painter.h"

#include "common/keys.h"
#include "common/wallet.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "garage/paint_shop.h"
#include "garage/shop_common.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/storage/gallery.h"
#include "platform/storage/png_codec.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

#include <fmt/format.h>

namespace korvanta::garage {

using shop::show;

namespace {

Vec3 withZ(Vec3 v, float z) { return {v.x, v.y, z}; }

constexpr float rayLength = 200;
constexpr float moveSeconds = 2, bakeDelay = 0.2f, cursorDelay = 0.1f, savedPause = 2, reloadPause = 0.5f;
constexpr float blinkOn = 0.5f, blinkOff = 0.2f;
/// Each decal lies this much nearer the canvas camera than the one before it, so that the last is on top.
constexpr float decalDepth = 0.0005f;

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
    // The canvas is drawn only while the page is open.
    if (canvasCam) canvasCam->setEnabled(true);
}

void TexturePainter::onDisable() {
    if (canvasCam) canvasCam->setEnabled(false);
}

void TexturePainter::start() {
    back_close_sticker();
    mobile = true;
    if (CarMaterial.empty() && carManager)
        for (const auto& car : carManager->vehicleSetting) CarMaterial.push_back(car.bodymat);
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

int TexturePainter::paintedCar() const { return carColorManager ? carColorManager->currentcar : CarIndex; }

void TexturePainter::SetCarSelected(int car) {
    CarIndex = car;
    if (object().isActive()) startRoutine(UpdateMaterials());
    DeleteAll();
}

Routine TexturePainter::UpdateMaterials() {
    const MaterialPtr body = CarMaterial.hasIndex(CarIndex) ? CarMaterial[CarIndex] : nullptr;
    if (baseMaterial && body) {
        baseMaterial->setTexture(property::texture, body->texture());
        // The canvas holds the paint under the decals, so that they keep their own colours on the car.
        baseMaterial->setColor(body->color().withAlpha(1));
    }
    co_await wait::seconds(0.1f);
    if (body && canvasTexture) {
        body->setTexture(property::texture, canvasTexture);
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
    while (true) {
        if (brushCursor) brushCursor->color = DecalColor;
        co_await wait::seconds(blinkOn);
        if (brushCursor) brushCursor->color = DecalColor.withAlpha(0.5f);
        co_await wait::seconds(blinkOff);
    }
}

// Each frame

void TexturePainter::update() {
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
    if (down != 1) return;
    if (_InputMode == InputMode::Classic) {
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
    if (!mesh || mesh.get() != hit->collider.get() || !mesh->mesh()) return false;
    const float s = canvasCam ? canvasCam->orthographicSize : 0.5f;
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
    return Vec3{flippedX * XBrushSize * brushSize, flippedY * YBrushSize * brushSize, brushSize} * share;
}

Object& TexturePainter::makeDecal(bool word, const std::string& name) {
    Object& made = world().instantiate(word ? textEntity : decalEntity, {.parent = brushContainer, .name = name});
    made.setLayerOfTree(brushContainer->layer());
    if (word) {
        if (const auto text = made.get<TextRenderer>()) {
            text->font = fonts.hasIndex(fontIndex) ? fonts[fontIndex] : Font::Bold;
            text->color = DecalColor;
            text->text = DecalText;
        }
    } else if (const auto sprite = made.get<SpriteRenderer>()) {
        if (decals.hasIndex(decalsIndex)) sprite->sprite = decals[decalsIndex];
        sprite->color = DecalColor;
    }
    DecalsList[brushCounter] = made;
    ++brushCounter;
    return made;
}

/// A full list is merged into the canvas before more decals are placed.
void TexturePainter::bakeIfFull(int needed) {
    if (brushCounter + needed <= DecalsList.count()) return;
    const TexturePtr merged = merge();
    if (!merged) DeleteAll();
}

void TexturePainter::place(bool word, const Vec3* local) {
    if (!brushContainer || DecalsList.empty()) return;
    const bool mirrored = _mirrorType != MirrorType::off && MirrorCursor;
    bakeIfFull(mirrored ? 2 : 1);
    const float depth = -decalDepth * float(brushCounter + 1);
    Object& made = makeDecal(word, word ? "TextEntity" : "DecalEntity");
    made.setLocalRotation(fromEuler(0, 0, rotation));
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
    made.setPosition(MirrorCursor->position());
    made.setRotation(MirrorCursor->rotation());
    made.setLocalPosition(withZ(made.localPosition(), depth));
    made.setLocalScale(MirrorCursor->localScale() * (word ? wordShare : 1));
}

void TexturePainter::DoAction() {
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
    for (int axis = 0; axis < 3; ++axis) angles[axis] = positiveAngle(angles[axis]);
    // The two sides of the car lie side by side in its texture, one the mirror of the other across the middle.
    MirrorCursor->setLocalPosition({-at.x, at.y, at.z});
    MirrorCursor->setLocalScale(_mirrorType == MirrorType::on ? Vec3{-size.x, size.y, size.z}
                                                              : Vec3{-size.x, -size.y, size.z});
    MirrorCursor->setLocalEuler({angles.x, angles.y, 360 - angles.z});
}

// Brush settings

void TexturePainter::SetBrushSize(float size) {
    brushSize = size;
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
    if (!decals.hasIndex(sticker)) return;
    decalsIndex = sticker;
    decalvalue = sticker;
    if (brushCursor) brushCursor->sprite = decals[sticker];
    if (_mirrorType != MirrorType::off) UpdateMirror();
    SetDecalType(true);
    // The shop's half: a sticker that is not owned shows its price and the ways to own it.
    const int price = stickerprice.hasIndex(sticker) ? stickerprice[sticker] : 0;
    if (prefs().getInt(keys::stickerSelected(sticker)) <= 0) {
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
    fontIndex = font;
    if (TextCursor && fonts.hasIndex(font)) TextCursor->font = fonts[font];
    if (_mirrorType != MirrorType::off) UpdateMirror();
    SetDecalType(false);
    show(Buy, false);
    show(reward_btn, false);
    show(paintpriceObj, false);
    show(Select, true);
}

void TexturePainter::SetTextString(const std::string& text) {
    // A word is only shown, never read as anything else, and is kept short enough to fit the car.
    std::u32string letters = decodeUtf8(text);
    if (letters.size() > std::size_t(longestWord)) letters.resize(longestWord);
    DecalText = encodeUtf8(letters);
    if (TextCursor) TextCursor->text = DecalText;
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::SetMirrorType(int mode) {
    if (mode < 0 || mode > 2) return;
    _mirrorType = MirrorType(mode);
    show(MirrorCursor, mode != 0);
    if (mode != 0) UpdateMirror();
}

void TexturePainter::BrushZone(const std::string& zone) {
    const auto row = std::ranges::find(zoneRows, zone, &ZoneRow::name);
    if (row != std::end(zoneRows)) {
        if (Cursor) Cursor->setLocalPosition(withZ(this->*row->position, Cursor->localPosition().z));
        _zone = row->zone;
        if (AutoRotateDecalInZone) {
            SetBrushRotation(row->turn);
            if (rotationSlider) rotationSlider->setValue(row->turn, ui::Notify::No);
        }
    }
    if (_mirrorType != MirrorType::off) UpdateMirror();
}

void TexturePainter::moveBrush(int direction, float step) {
    if (!Cursor) return;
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
    if (brushCounter <= 0) return;
    if (const Ref<Object>& last = DecalsList[brushCounter - 1]) last->destroy();
    DecalsList[brushCounter - 1] = {};
    --brushCounter;
}

void TexturePainter::DeleteAll() {
    brushCounter = 0;
    if (brushContainer)
        for (int k = 0; k < brushContainer->childCount(); ++k) brushContainer->child(k).destroy();
    for (Ref<Object>& entry : DecalsList) entry = {};
}

// Baking

TexturePtr TexturePainter::merge() {
    if (!canvasTexture) return nullptr;
    auto merged = std::make_shared<Texture>();
    merged->bitmap = readBack(world(), canvasTexture);
    merged->filter = TextureFilter::Linear;
    merged->name = "Livery";
    if (merged->bitmap.empty()) return nullptr;
    brushCounter = 0;
    DeleteAll();
    if (baseMaterial) baseMaterial->setTexture(property::texture, merged);
    return merged;
}

Routine TexturePainter::SaveTexture(int slot) {
    co_await wait::seconds(bakeDelay);
    const TexturePtr merged = merge();
    if (merged) startRoutine(SaveTextureToFile(merged, slot));
    callAfter("ShowCursor", cursorDelay, &TexturePainter::ShowCursor);
    prefs().setInt(keys::finish, keys::liveryFinish);
}

void TexturePainter::ShowCursor() {
    saving = false;
    cancelCalls("ShowCursor");
}

// Livery files

bool TexturePainter::writeLivery(const TexturePtr& picture, int slot) {
    const std::string name = keys::liveryFile(CarIndex, slot);
    const std::string bytes = encodePng(picture->bitmap);
    const Gallery gallery(files());
    if (!gallery.hasPermission()) log::debug("the gallery gave no permission; saving all the same");
    // The picture goes to the gallery, and its copy to the data folder, which the city reads.
    const bool saved = gallery.saveImage(album, name, bytes) && files().write(name, bytes);
    if (saved) {
        savePath = name;
        if (!gallery.saveFile(dataAlbum, name, name))
            log::debug("no copy of " + name + " in the album " + std::string(dataAlbum));
    }
    return saved;
}

void TexturePainter::SaveLivery(int slot) {
    show(proccessing, true);
    show(Cursor, false);
    if (_mirrorType != MirrorType::off) show(MirrorCursor, false);
    startRoutine(SaveTexture(slot));
}

Routine TexturePainter::SaveTextureToFile(TexturePtr picture, int slot) {
    brushCounter = 0;
    const int car = paintedCar();
    const bool saved = writeLivery(picture, slot);
    if (saved) {
        // Only a livery that is on disk is recorded as the car's.
        if (carColorManager) carColorManager->SelectedLivery = slot + keys::liverySlotBase;
        prefs().setInt(keys::livery(car), slot + keys::liverySlotBase);
        prefs().setInt(keys::finish, keys::liveryFinish);
        prefs().setInt(keys::customTexture(car), 1);
        prefs().saveSoon();
    } else {
        log::warning("the livery " + keys::liveryFile(CarIndex, slot) + " could not be saved");
        show(couldNotSave, true);
    }
    co_await wait::seconds(savedPause);
    show(Cursor, true);
    const bool word = _DecalType == DecalType::Text;
    if (word && TextCursor) TextCursor->object().setActive(true);
    if (!word && brushCursor) brushCursor->object().setActive(true);
    if (_mirrorType != MirrorType::off && (word ? bool(MirrorTextCursor) : bool(MirrorBrushCursor))) {
        show(MirrorCursor, true);
        if (word)
            MirrorTextCursor->object().setActive(true);
        else
            MirrorBrushCursor->object().setActive(true);
    }
    show(proccessing, false);
    co_await wait::seconds(reloadPause);
    if (saved) LoadLivery(prefs().getInt(keys::livery(car)) - keys::liverySlotBase);
    if (MessageText) startRoutine(SavedTextAnimation());
    co_await wait::frame();
}

Routine TexturePainter::SaveTextureTophone(TexturePtr picture, int slot) {
    writeLivery(picture, slot);
    co_await wait::seconds(savedPause);
    show(proccessing, false);
}

void TexturePainter::LoadLivery(int slot) {
    const Gallery gallery(files());
    const std::optional<std::string> path = gallery.pathOf(album, keys::liveryFile(CarIndex, slot));
    std::optional<Bitmap> picture = path ? gallery.loadImage(*path) : std::nullopt;
    // A slot that is empty or unreadable leaves the car and its key as they were.
    if (!picture) {
        sayMessage("That slot holds no livery");
        return;
    }
    auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(*picture);
    texture->name = keys::liveryFile(CarIndex, slot);
    if (CarMaterial.hasIndex(CarIndex) && CarMaterial[CarIndex]) {
        CarMaterial[CarIndex]->setTexture(property::texture, texture);
        CarMaterial[CarIndex]->setColor(colors::white);
    }
    if (carColorManager) carColorManager->SelectedLivery = slot + keys::liverySlotBase;
    prefs().setInt(keys::livery(paintedCar()), slot + keys::liverySlotBase);
    if (object().isActive()) startRoutine(UpdateMaterials());
    if (MessageText) startRoutine(SavedTextAnimation());
    DeleteAll();
}

Routine TexturePainter::SavedTextAnimation() {
    co_await wait::seconds(0.2f);
    show(proccessing, false);
}

void TexturePainter::sayMessage(const std::string& text) {
    if (!MessageText) return;
    MessageText->text = text;
    MessageText->object().setActive(true);
}

void TexturePainter::back() {
    if (brushCursor) brushCursor->sprite = {};
    const int car = paintedCar();
    const MaterialPtr body = CarMaterial.hasIndex(CarIndex) ? CarMaterial[CarIndex] : nullptr;
    if (prefs().getInt(keys::livery(car)) <= 0) {
        // Without a livery the car goes back to its paint, unless it had a picture of another shop on it.
        if (prefs().getInt(keys::customTexture(car)) == 0 && prefs().getInt(keys::finish) != 0 && body &&
            body->texture() != canvasTexture)
            return;
        takeOffPicture();
        return;
    }
    if (prefs().getInt(keys::finish) == keys::liveryFinish)
        LoadLivery(prefs().getInt(keys::livery(car)) - keys::liverySlotBase);
    else if (body && body->texture() == canvasTexture)
        takeOffPicture();
}

void TexturePainter::takeOffPicture() {
    const MaterialPtr body = CarMaterial.hasIndex(CarIndex) ? CarMaterial[CarIndex] : nullptr;
    if (!body) return;
    body->setTexture(property::texture, nullptr);
    const int car = paintedCar();
    body->setColor(shop::storedColor(prefs(), keys::bodyRed(car), keys::bodyGreen(car), keys::bodyBlue(car))
                       .value_or(shop::factoryPaintOf(car)));
}

void TexturePainter::CLEAR() {
    takeOffPicture();
    prefs().setInt(keys::livery(paintedCar()), 0);
    clearsticker::clearbool = true;
    if (MessageText) startRoutine(SavedTextAnimation());
}

void TexturePainter::loadimage(int slot) {
    if (savePath.empty()) {
        object().setActive(false);
        return;
    }
    const std::optional<std::string> bytes = files().read(savePath);
    std::optional<Bitmap> picture = bytes ? decodePng(*bytes, Gallery::largestSide) : std::nullopt;
    if (picture) {
        auto texture = std::make_shared<Texture>();
        texture->bitmap = std::move(*picture);
        if (CarMaterial.hasIndex(CarIndex) && CarMaterial[CarIndex])
            CarMaterial[CarIndex]->setTexture(property::texture, texture);
        if (carColorManager) carColorManager->SelectedLivery = slot + keys::liverySlotBase;
        prefs().setInt(keys::livery(paintedCar()), slot + keys::liverySlotBase);
        startRoutine(UpdateMaterials());
        if (MessageText) startRoutine(SavedTextAnimation());
    }
    DeleteAll();
}

void TexturePainter::OpenSaveSlots(bool open) {
    if (open && LoadSlotUItoggle) LoadSlotUItoggle->setOn(false);
}

void TexturePainter::OpenLoadSlots(bool open) {
    if (open && SaveSlotUItoggle) SaveSlotUItoggle->setOn(false);
}

// The sticker shop

void TexturePainter::BuyFunc() {
    const int price = stickerprice.hasIndex(decalsIndex) ? stickerprice[decalsIndex] : 0;
    if (prefs().getInt(common::keys::money) < price) {
        show(NotMoney, true);
        shop::play(AuSource, NotMoneySound, 1);
        return;
    }
    common::creditMoney(prefs(), -price);
    show(paintpriceObj, false);
    show(Select, true);
    prefs().setInt(keys::stickerSelected(decalsIndex), 1);
    show(Buy, false);
    show(reward_btn, false);
    if (prefs().getInt(keys::stickerTutorial) <= 3) prefs().setInt(keys::stickerTutorial, 4);
    // The coins on the page follow the purchase.
    if (coins) coins->text = std::to_string(prefs().getInt(common::keys::money));
    if (carManager) carManager->updatecash();
    prefs().saveSoon();
}

void TexturePainter::stickerunlock() {
    if (shop::saysNoNetwork(world(), menuobj)) return;
    stickeritem = true;
    shop::askForAdvert(world());
}

void TexturePainter::reward_video_unlock() {
    show(paintpriceObj, false);
    show(Select, true);
    prefs().setInt(keys::stickerSelected(decalvalue), 1);
    show(Buy, false);
    show(reward_btn, false);
    if (prefs().getInt(keys::stickerTutorial) <= 3) prefs().setInt(keys::stickerTutorial, 4);
    // One advert unlocks one sticker.
    stickeritem = false;
    prefs().saveSoon();
}

void TexturePainter::back_close_sticker() {
    show(reward_btn, false);
    show(Select, false);
    show(Buy, false);
    show(removebutton, false);
}

// The panels

void TexturePainterUI::OpenBottomPanel(int panel) {
    for (const Ref<Object>& each : BottomPanels) show(each, false);
    if (BottomPanels.hasIndex(panel)) show(BottomPanels[panel], true);
    show(SaveSlots, false);
    show(LoadSlots, false);
}

void TexturePainterUI::NextStickerPanel() {
    if (StickerPanels.empty()) return;
    for (const Ref<Object>& each : StickerPanels) show(each, false);
    StickerPanel = StickerPanel + 1 >= StickerPanels.count() ? 0 : StickerPanel + 1;
    show(StickerPanels[StickerPanel], true);
}

void TexturePainterUI::PreviousStickerPanel() {
    if (StickerPanels.empty()) return;
    for (const Ref<Object>& each : StickerPanels) show(each, false);
    StickerPanel = StickerPanel - 1 < 0 ? StickerPanels.count() - 1 : StickerPanel - 1;
    show(StickerPanels[StickerPanel], true);
}

void TexturePainterUI::MovePointer() {
    if (!Pointer || input().touches().empty()) return;
    if (const auto element = Pointer->get<ui::Element>())
        if (const auto parent = element->object().parent())
            if (const auto area = parent->get<ui::Element>())
                Pointer->setLocalPosition({area->screenToLocal(input().touches().front().position), 0});
}

void TexturePainterUI::EnableDisablePointer(bool shown) { show(Pointer, shown); }

void clearsticker::update() {
    if (!clearbool) return;
    callAfter("renderapply", delaySeconds, &clearsticker::renderapply);
    clearbool = false;
}

void clearsticker::renderapply() {
    show(decalpanel, true);
    show(processingpanel, false);
    if (decalscript) decalscript->StartDecal();
    clearbool = false;
}

void enablebuyfinger::ok() { prefs().setInt(keys::stickerTutorial, 2); }
void enablebuyfinger::disabledrag() { prefs().setInt(keys::stickerTutorial, 3); }

void enablebuyfinger::update() {
    switch (prefs().getInt(keys::stickerTutorial)) {
    case 1: show(onefinger, false), show(panel, true); break;
    case 2: show(panel, false); break;
    case 3: show(threefinger, false), show(twofinger, true), show(drag, false); break;
    case 4: show(threefinger, true), show(twofinger, false), show(drag, false); break;
    case 5: show(threefinger, false), show(twofinger, false), show(drag, false), show(onefinger, false); break;
    default: break;
    }
}

} // namespace korvanta::garage
