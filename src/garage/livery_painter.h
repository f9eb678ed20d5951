#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/per_run.h"
#include "platform/render/font.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace render {
class Camera;
class SpriteRenderer;
class TextRenderer;
} // namespace render
} // namespace korvanta

namespace korvanta::ui {
class Slider;
class Text;
class Toggle;
} // namespace korvanta::ui

namespace korvanta::shell {
class MenuManager;
}

// The livery painter of the garage: stickers and words laid onto the car's body in texture space, merged into an
// image, and kept as one picture per car and slot in the gallery and the data folder.
namespace korvanta::garage {

class car_selection;
class Paint_controller;
class TexturePainterUI;

/// The painter. A canvas camera draws the car's body texture and the placed decals into a render texture, which the
/// car's body wears while the page is open. A touch on the car finds the texture coordinate under the finger; that
/// is where the next decal goes.
class TexturePainter final : public Behaviour {
public:
    enum class DecalType { Decal, Text };
    enum class MirrorType { off, on, flipped };
    enum class InputMode { Classic, Advanced };
    enum class ActualZone { right, left, top, back, front };

    /// The longest word that a decal may hold, in letters.
    static constexpr int longestWord = 24;
    /// Where the livery pictures are kept: the album of the game's pictures.
    static constexpr std::string_view album = "Korvanta_Livery", dataAlbum = "Livery";
    static constexpr float wordShare = 0.1f; ///< A word is this much the size of a sticker.

    static inline Ref<TexturePainter> instance;
    static inline PerScene<int> decalvalue{0};

    // Painting
    Ref<Object> Cursor;
    DecalType _DecalType = DecalType::Decal; // NOLINT(bugprone-reserved-identifier): the name scene data knows
    Ref<SpriteRenderer> brushCursor;
    Ref<Object> brushContainer;
    Ref<Camera> sceneCamera, canvasCam;
    TexturePtr canvasTexture;
    MaterialPtr baseMaterial;
    float rotation = 0;
    List<Sprite> decals;
    int decalsIndex = 0;
    float flippedX = 1, flippedY = 1;
    Color DecalColor = colors::white;
    float redDecalColor = 1, greenDecalColor = 1, blueDecalColor = 1, alphaDecalColor = 1;
    List<Ref<Object>> DecalsList;
    bool UseBlink = true, mobile = false, moving = false, ISenabled = false, CanMove = true;
    MirrorType _mirrorType = MirrorType::off;
    Ref<Object> MirrorCursor;
    Ref<SpriteRenderer> MirrorBrushCursor;
    Ref<TextRenderer> MirrorTextCursor, TextCursor;
    std::string DecalText = "KORVANTA";
    List<Font> fonts;
    int fontIndex = 0;
    InputMode _InputMode = InputMode::Advanced; // NOLINT(bugprone-reserved-identifier): the name scene data knows
    Ref<TexturePainterUI> UiManager;
    Ref<ui::Slider> sizeSlider, rotationSlider;
    Ref<ui::Text> rotationText, MessageText;
    Ref<ui::Toggle> SaveSlotUItoggle, LoadSlotUItoggle;
    Ref<car_selection> carManager;
    Ref<Paint_controller> carColorManager;
    int CarIndex = 0;
    List<MaterialPtr> CarMaterial;
    Vec3 HoodZone, LeftZone, RightZone, FrontZone, BackZone;
    ActualZone _zone = ActualZone::left;
    bool AutoRotateDecalInZone = true;
    int brushCounter = 0;
    int MAX_BRUSH_COUNT = 1000;
    float brushSize = 1, XBrushSize = 1, YBrushSize = 1;
    bool saving = false;
    Template decalEntity, textEntity; ///< A sprite, and a text, at their roots.

    // The sticker shop
    List<int> stickerprice;
    Ref<AudioSource> AuSource;
    AudioClipPtr NotMoneySound;
    Ref<Object> Locked, paintpriceObj;
    Ref<ui::Text> CarPrice, coins;
    Ref<Object> Buy, reward_btn, Select, NotMoney, proccessing, removebutton, removingpanel, couldNotSave;
    bool stickeritem = false;
    Ref<shell::MenuManager> menuobj;
    std::string savePath;

    // Brush
    void SetBrushSize(float size);
    void SetBrushSizeX(float size);
    void SetBrushSizeY(float size);
    void FlipX();
    void FlipY();
    void SetBrushRotation(float degrees);
    void RedDecalMaterial(float value) { setChannel(redDecalColor, value); }
    void GreenDecalMaterial(float value) { setChannel(greenDecalColor, value); }
    void BlueDecalMaterial(float value) { setChannel(blueDecalColor, value); }
    void AlphaDecalMaterial(float value) { setChannel(alphaDecalColor, value); }
    void SetBrushDecal(int sticker);
    void SetDecalType(bool sticker);
    void SetTextFont(int font);
    void SetTextString(const std::string& text);
    // Placement
    void ApplyDecals();
    void Undo();
    void DeleteAll();
    void SetMirrorType(int mode);
    void BrushZone(const std::string& zone);
    void MoveBrushRight(float step) { moveBrush(0, step); }
    void MoveBrushLeft(float step) { moveBrush(1, step); }
    void MoveBrushUp(float step) { moveBrush(2, step); }
    void MoveBrushDown(float step) { moveBrush(3, step); }
    void CanMoveVoid(bool canMove) { CanMove = canMove; }
    // Canvas
    void SetCarSelected(int car);
    void StartDecal();
    Routine UpdateMaterials();
    Routine SaveTexture(int slot);
    void ShowCursor();
    void UpdateMirror();
    void UpdateBrushCursor();
    /// The canvas point under the pointer, when it is on the car.
    bool HitTestUVPosition(Vec3& result) const;
    void DoAction();
    void OpenSaveSlots(bool open);
    void OpenLoadSlots(bool open);
    // Liveries
    void SaveLivery(int slot);
    void LoadLivery(int slot);
    void back();
    void CLEAR();
    void loadimage(int slot);
    Routine SaveTextureToFile(TexturePtr picture, int slot);
    Routine SaveTextureTophone(TexturePtr picture, int slot);
    Routine SavedTextAnimation();
    // Stickers
    void BuyFunc();
    void stickerunlock();
    void reward_video_unlock();
    void back_close_sticker();

    /// The car's livery key, as its paint shop numbers the car.
    int paintedCar() const;

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    void setChannel(float& channel, float value);
    void moveBrush(int direction, float step);
    Object& makeDecal(bool word, const std::string& name = {});
    void place(bool word, const Vec3* local);
    void placeMirrored(bool word);
    void bakeIfFull(int needed);
    /// Merges the canvas into its background: what the render texture shows now becomes one picture.
    TexturePtr merge();
    bool writeLivery(const TexturePtr& picture, int slot);
    void refreshPointer(bool shown);
    Routine blink();
    Routine endMove();
    Vec3 scaleOf(bool word) const;
    void sayMessage(const std::string& text);
    /// The car without its livery, in its paint again.
    void takeOffPicture();
    /// What the canvas shows, in one number: it is drawn again only when this changes.
    std::size_t canvasState() const;

    std::size_t drawnState = 0;
    int redraws = 0;
};

/// The painter page's panels: the bottom panels, the pages of stickers and the on-screen pointer.
class TexturePainterUI final : public Behaviour {
public:
    List<Ref<Object>> BottomPanels, StickerPanels;
    Ref<Object> SaveSlots, LoadSlots;
    Ref<Object> Pointer, newposition;
    int StickerPanel = 0;

    void OpenBottomPanel(int panel);
    void NextStickerPanel();
    void PreviousStickerPanel();
    void MovePointer();
    void EnableDisablePointer(bool shown);
};

/// Brings the decal panel back a second after the livery was cleared.
class clearsticker final : public Behaviour {
public:
    static constexpr float delaySeconds = 1;
    static inline PerScene<bool> clearbool{false};

    Ref<TexturePainter> decalscript;
    Ref<Object> decalpanel, processingpanel;

    void renderapply();

private:
    void start() override { clearbool = false; }
    void update() override;
};

/// The hands and panels that teach the first sticker purchase, by the step that the player has reached.
class enablebuyfinger final : public Behaviour {
public:
    Ref<Object> onefinger, twofinger, threefinger, panel, drag, view;

    void ok();
    void disabledrag();
    void falepanel() {
        if (drag) drag->setActive(false);
    }
    void disablepanel() {
        if (view) view->setActive(false);
    }

private:
    void update() override;
};

} // namespace korvanta::garage
