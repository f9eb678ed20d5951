// The livery painter's files, its sticker shop and the panels of its page.
#include "common/keys.h"
#include "common/wallet.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "garage/livery_painter.h"
#include "garage/paint_shop.h"
#include "garage/shop_common.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/storage/gallery.h"
#include "platform/storage/png_codec.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/element.h"
#include "platform/ui/graphics.h"

namespace korvanta::garage {

using shop::show;

namespace {

/// Seconds that a save shows its busy sign, and that it waits before reading the picture back.
constexpr float savedPause = 2, reloadPause = 0.5f;

} // namespace

// Livery files

bool TexturePainter::writeLivery(const TexturePtr& picture, int slot) {
    // `CarIndex` 3 and slot 1 give "Livery_31.png". `LoadLivery` asks the gallery for the same
    // name, so both must go on using `keys::liveryFile`.
    const std::string name = keys::liveryFile(CarIndex, slot);
    const std::string bytes = encodePng(picture->bitmap);
    const Gallery gallery(files());
    if (!gallery.hasPermission()) log::debug("the gallery gave no permission; saving all the same");
    // The picture goes to the gallery, and its copy to the data folder, which the city reads.
    const bool saved = gallery.saveImage(album, name, bytes) && files().write(name, bytes);
    // The data folder is written only once the gallery has taken the picture, so `savePath` names
    // a file that both hold. The copy in the second album is an extra: its failure is logged and
    // the save still counts.
    if (saved) {
        savePath = name;
        if (!gallery.saveFile(dataAlbum, name, name))
            log::debug("no copy of " + name + " in the album " + std::string(dataAlbum));
    }
    return saved;
}

void TexturePainter::SaveLivery(int slot) {
    show(proccessing, true);
    // `SaveTextureToFile` shows the cursors again after its pause.
    show(Cursor, false);
    if (_mirrorType != MirrorType::off) show(MirrorCursor, false);
    startRoutine(SaveTexture(slot));
}

Routine TexturePainter::SaveTextureToFile(TexturePtr picture, int slot) {
    brushCounter = 0;
    // Taken once, before the waits, so that the key read back at the end belongs to the same car
    // as the one written here.
    const int car = paintedCar();
    const bool saved = writeLivery(picture, slot);
    if (saved) {
        // Only a livery that is on disk is recorded as the car's.
        if (carColorManager) carColorManager->SelectedLivery = slot + keys::liverySlotBase;
        // The base keeps slot 0 apart from "no livery": slot 0 is stored as 99 and slot 2 as 101,
        // while 0 means none.
        prefs().setInt(keys::livery(car), slot + keys::liverySlotBase);
        prefs().setInt(keys::finish, keys::liveryFinish);
        prefs().setInt(keys::customTexture(car), 1);
        prefs().saveSoon();
    } else {
        log::warning("the livery " + keys::liveryFile(CarIndex, slot) + " could not be saved");
        show(couldNotSave, true);
    }
    // A failed save waits here too, and the cursors and the busy sign are put right in both cases.
    co_await wait::seconds(savedPause);
    show(Cursor, true);
    const bool word = _DecalType == DecalType::Text;
    if (word && TextCursor) TextCursor->object().setActive(true);
    if (!word && brushCursor) brushCursor->object().setActive(true);
    // The mirror cursor returns only while mirroring is on and the kind in use, word or brush, has
    // a mirror cursor of its own.
    if (_mirrorType != MirrorType::off && (word ? bool(MirrorTextCursor) : bool(MirrorBrushCursor))) {
        show(MirrorCursor, true);
        if (word)
            MirrorTextCursor->object().setActive(true);
        else
            MirrorBrushCursor->object().setActive(true);
    }
    show(proccessing, false);
    co_await wait::seconds(reloadPause);
    // Puts the saved file itself on the car, turning 101 back into slot 2. After a failed save
    // this is skipped, because the key may still name an older livery.
    if (saved) LoadLivery(prefs().getInt(keys::livery(car)) - keys::liverySlotBase);
    if (MessageText) startRoutine(SavedTextAnimation());
    co_await wait::frame();
}

// Writes the same files as a full save but leaves the car's livery, finish and texture keys alone.
Routine TexturePainter::SaveTextureTophone(TexturePtr picture, int slot) {
    writeLivery(picture, slot);
    co_await wait::seconds(savedPause);
    show(proccessing, false);
}

// Puts the picture of a slot on the car and records it as the car's livery. The keys are written
// only after the picture has been read, so they never point to a slot that failed to load here.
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
        // The material may still hold the body paint, which would tint the picture; white lets its
        // own colours through.
        CarMaterial[CarIndex]->setColor(colors::white);
    }
    if (carColorManager) carColorManager->SelectedLivery = slot + keys::liverySlotBase;
    prefs().setInt(keys::livery(paintedCar()), slot + keys::liverySlotBase);
    // A livery put on is the car's until a colour or a texture replaces it, after a restart too.
    prefs().setInt(keys::customTexture(paintedCar()), 1);
    // With the painter's object inactive only this routine is skipped; the texture and the keys
    // are set either way.
    if (object().isActive()) startRoutine(UpdateMaterials());
    if (MessageText) startRoutine(SavedTextAnimation());
    DeleteAll();
}

// Moves no text: after a short wait it hides the busy sign, which is how several of the methods
// here end.
Routine TexturePainter::SavedTextAnimation() {
    co_await wait::seconds(0.2f);
    show(proccessing, false);
}

void TexturePainter::sayMessage(const std::string& text) {
    if (!MessageText) return;
    MessageText->text = text;
    MessageText->object().setActive(true);
}

// Settles what the car wears when the player leaves the painter. A saved livery still in use is
// loaded again; a body that shows `canvasTexture`, the unsaved painting, is stripped back to
// paint; a picture from another shop may stay.
void TexturePainter::back() {
    if (brushCursor) brushCursor->sprite = {};
    const int car = paintedCar();
    const MaterialPtr body = CarMaterial.hasIndex(CarIndex) ? CarMaterial[CarIndex] : nullptr;
    // For a car without a livery, the early return needs all of these: no custom texture, some
    // finish chosen, and a body that does not show the canvas. In every other case the picture
    // comes off.
    if (prefs().getInt(keys::livery(car)) <= 0) {
        // Without a livery the car goes back to its paint, unless it had a picture of another shop on it.
        if (prefs().getInt(keys::customTexture(car)) == 0 && prefs().getInt(keys::finish) != 0 && body &&
            body->texture() != canvasTexture)
            return;
        takeOffPicture();
        return;
    }
    // The car's own livery goes back on, whatever shop was used last; one that a colour replaced does not.
    if (prefs().getInt(keys::customTexture(car)) == 1)
        LoadLivery(prefs().getInt(keys::livery(car)) - keys::liverySlotBase);
    else if (body && body->texture() == canvasTexture)
        takeOffPicture();
}

// Takes the texture off and gives the body its stored colour, or the factory paint when there is
// none. It writes no keys, so a caller that means to forget the livery must do that itself, as
// `CLEAR` does.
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
    // Only raises a flag; `clearsticker::update` sees it and starts the decals again after its
    // delay. The livery's picture file stays where it is.
    clearsticker::clearbool = true;
    if (MessageText) startRoutine(SavedTextAnimation());
}

void TexturePainter::loadimage(int slot) {
    if (savePath.empty()) {
        object().setActive(false);
        return;
    }
    // The picture comes from `savePath`, the name that `writeLivery` keeps, and `slot` decides
    // just the number that is recorded. If it can't be read, the material and the keys stay
    // unchanged.
    std::optional<Bitmap> picture = loadSavedPicture(files(), savePath);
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

// Opening one set of slots switches the other's toggle off. As both methods ignore `false`,
// switching a toggle off does not switch the first one back.
void TexturePainter::OpenSaveSlots(bool open) {
    if (open && LoadSlotUItoggle) LoadSlotUItoggle->setOn(false);
}

void TexturePainter::OpenLoadSlots(bool open) {
    if (open && SaveSlotUItoggle) SaveSlotUItoggle->setOn(false);
}

// The sticker shop

void TexturePainter::BuyFunc() {
    // A sticker without an entry in the price list costs 0. Having exactly the price is enough to
    // buy.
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
    // The tutorial moves on only from steps 1 to 3 or from an unset 0; a player already at 4 or 5
    // is not sent back.
    if (prefs().getInt(keys::stickerTutorial) <= 3) prefs().setInt(keys::stickerTutorial, 4);
    // The coins on the page follow the purchase.
    if (coins) coins->text = std::to_string(prefs().getInt(common::keys::money));
    if (carManager) carManager->updatecash();
    prefs().saveSoon();
}

void TexturePainter::stickerunlock() {
    if (shop::saysNoNetwork(world(), menuobj)) return;
    // Set before the advert is asked for, so that the request is already marked when the payout
    // comes; `reward_video_unlock` clears it.
    stickeritem = true;
    shop::askForAdvert(world());
}

// Gives the sticker with the same changes to buttons and tutorial as a purchase, but takes no
// coins.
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
    // Everything is hidden first, so at most one panel is open; a number outside the list closes
    // them all.
    for (const Ref<Object>& each : BottomPanels) show(each, false);
    if (BottomPanels.hasIndex(panel)) show(BottomPanels[panel], true);
    show(SaveSlots, false);
    show(LoadSlots, false);
}

void TexturePainterUI::NextStickerPanel() {
    if (StickerPanels.empty()) return;
    for (const Ref<Object>& each : StickerPanels) show(each, false);
    // Wraps round at the end: with three panels, 2 is followed by 0.
    StickerPanel = StickerPanel + 1 >= StickerPanels.count() ? 0 : StickerPanel + 1;
    show(StickerPanels[StickerPanel], true);
}

void TexturePainterUI::PreviousStickerPanel() {
    if (StickerPanels.empty()) return;
    for (const Ref<Object>& each : StickerPanels) show(each, false);
    // Wraps the other way: from 0 the next is the last one, 2 of three.
    StickerPanel = StickerPanel - 1 < 0 ? StickerPanels.count() - 1 : StickerPanel - 1;
    show(StickerPanels[StickerPanel], true);
}

// The touch is converted in the parent's space, because a local position is measured there.
// Without a touch, or without a parent element, the pointer stays where it is.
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
    // The flag is dropped right after the call is scheduled; left up, it would schedule another
    // one at every update.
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

// Shows the hints of the step held in the preferences, so the shop's methods can move the tutorial
// on without knowing this object, and the step outlasts the scene. Each step sets only some of the
// objects and relies on earlier ones for the rest: step 2 hides the panel and leaves the fingers
// alone. An unset step, 0, changes nothing.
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
