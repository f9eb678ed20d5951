#pragma once

#include "content/garage/showroom.h"
#include "content/screens/garage/shop_pages.h"
#include "content/screens/theme.h"

#include <functional>
#include <optional>

namespace korvanta::garage {
class Car_Parts_customization;
class Colorpicker;
class detailtunecar;
class Paint_controller;
class Texture_Controller;
} // namespace korvanta::garage

// What the shop pages of the garage are made of, and the pages themselves.
namespace korvanta::content::shops {

inline constexpr int swatchCount = 24, neonCount = 12;
inline constexpr float panelWidth = 1180;

/// The swatches: the palette's paints, then deeper and paler shades of them.
Color swatch(int i);
/// The orange ring round a chosen part, and its clear twin.
Sprite ringSprite();
Sprite clearSprite();
Sprite colourWheel();

/// A picture painted pixel by pixel, `side` square, from the colour of each point `at` units from its middle, where
/// the edge is `reach` away; clear where there is none.
template <class Paint> Sprite paintedDisc(int side, float reach, Paint colourAt) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap = Bitmap({side, side});
    texture->wrap = TextureWrap::Clamp;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vec2 at = (Vec2{float(x), float(y)} + 0.5f - float(side) / 2) / (float(side) / 2) * reach;
            if (const std::optional<Color> colour = colourAt(at)) texture->bitmap.at(x, y) = toRgba8(*colour);
        }
    return {texture};
}

struct Page {
    ui::Widget<ui::Element> area;
    ui::Widget<ui::Image> panel;
};

/// A shop page over the garage: its opener among the garage's shop buttons, a way back, and a panel at the foot.
Page shopPage(const ShopFrame& f, ui::Icon glyph, std::string_view name, int view, std::function<void()> opened,
              std::function<void()> left, Ref<Object>* opener = nullptr);
/// The widgets of one tab of a panel.
ui::Widget<ui::Layout> tabContent(ui::Parent panel, std::string_view name);
/// Keeps a panel of tabs, which grows up from the foot of the screen, as tall as its tallest tab, so that the tabs
/// stay under the finger from one to the next.
void holdTabs(const Page& page, float tallestTab);
/// A round button that shows a colour.
ui::Widget<ui::Button> colourButton(ui::Parent parent, std::string_view name, Color colour);
/// A coin price: the icon and the number.
ui::Widget<ui::Layout> priceTag(ui::Parent parent, std::string_view name, Ref<ui::Text>& price);
/// A named slider with its name before it.
ui::Widget<ui::Slider> sliderLine(ui::Parent parent, std::string_view name, float min, float max, float value,
                                  float labelWidth = 160);
/// A colour wheel that a finger picks from.
garage::Colorpicker& colourWheelPicker(ui::Parent parent, std::string_view name, float diameter);

void paintPage(const ShopFrame& f, garage::Paint_controller& paint, garage::Car_Parts_customization& parts);
void partsPage(const ShopFrame& f, garage::Car_Parts_customization& parts);
void flagsPage(const ShopFrame& f, garage::Texture_Controller& flags, garage::Car_Parts_customization& parts);
void tuningPage(const ShopFrame& f, garage::detailtunecar& tuning, Ref<Object>& opener);
void liveryPage(const ShopFrame& f, garage::Paint_controller& paint);

} // namespace korvanta::content::shops
