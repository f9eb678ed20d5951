// The pieces that the garage's shop pages share.
#include "content/screens/garage/shop_kit.h"

#include "content/palette.h"
#include "content/textures/painter.h"
#include "garage/car_selection.h"
#include "garage/colour_pickers.h"
#include "garage/showroom.h"

namespace korvanta::content::shops {

using garage::CameraController1;
using garage::car_selection;

// Gives the palette's paints first and then the extras, counting on from where the paints end.
// With 13 paints, swatch 13 is the first extra and swatch 23 the last. The index must not be
// negative or run past the extras: with 11 of them, swatchCount of 24 needs at least 13 paints.
Color swatch(int i) {
    using namespace palette::paint;
    static constexpr Color extra[] = {rgb(0x8c1c13), rgb(0x0b3d91), rgb(0x114d2e), rgb(0xffd6e8),
                                      rgb(0xc9a227), rgb(0x5d4037), rgb(0x00838f), rgb(0x6a1b9a),
                                      rgb(0x37474f), rgb(0xff5722), rgb(0xb0bec5)};
    // The size is made an int so that the comparison is between signed numbers.
    return i < int(palette::paints.size()) ? palette::paints[std::size_t(i)]
                                           : extra[std::size_t(i) - palette::paints.size()];
}

Sprite ringSprite() {
    // The inset of 3 is half the stroke, which leaves room for its outer half. The corners end 15
    // from the edge, inside the borders of 20, so they keep their shape when the sprite is
    // stretched.
    static const Sprite made =
        Painter({64, 64}).roundedRect({3, 3}, {58, 58}, 12).stroke(ui::style::accent, 6).sprite({20, 20, 20, 20});
    return made;
}

Sprite clearSprite() {
    // Nothing is painted on it, so an image can hold it and show nothing.
    static const Sprite made = Painter({8, 8}).sprite();
    return made;
}

Sprite colourWheel() {
    static const Sprite made = paintedDisc(192, 1, [](Vec2 at) -> std::optional<Color> {
        // With a reach of 1 the disc touches the sides of the square, so just the corners lie
        // beyond it and stay clear.
        if (length(at) > 1) return {};
        return garage::Colorpicker::colourAt(at, 2);
    });
    return made;
}

/// A shop page over the garage: its opener among the garage's shop buttons, a way back, and a panel at the foot.
Page shopPage(const ShopFrame& f, ui::Icon glyph, std::string_view name, int view, std::function<void()> opened,
              std::function<void()> left, Ref<Object>* opener) {
    car_selection& garage = f.showroom.garage;
    CameraController1& camera = f.showroom.cameraRig;
    const auto area = ui::area(f.garagePage, std::string(name) + " shop").fill().hidden();
    const auto panel = ui::glassPanel(area, std::string(name) + " panel", panelWidth).at(ui::at::bottom, {0, 16});
    panel.padding(ui::Margins::all(ui::style::gap)).spacing(ui::style::smallGap);
    // The handlers run long after this call, so they hold copies and not f. Controls added to
    // standControls later would not be hidden by this page.
    const List<Ref<Object>> stand = f.standControls;
    const Ref<Object> shown = area;
    // The order of the handlers matters: the page is swapped in, the car is chosen, the camera
    // sets off, and opened runs last, so it can count on the choice of car.
    const auto button = ui::button(f.shopButtons, glyph, name, ui::Tone::Plain)
                            .onClick([stand, shown] {
                                for (const Ref<Object>& control : stand) control->setActive(false);
                                shown->setActive(true);
                            })
                            // Every shop works on the car on the stand, which becomes the player's car.
                            .onClick(garage, &car_selection::selectcar)
                            .onClick(camera, &CameraController1::delay1, view)
                            .onClick(std::move(opened));
    // A caller that has no use for the button leaves this null.
    if (opener) *opener = button;
    // The page's own left runs first, before the page is hidden and the stand's controls return.
    // The camera then goes back to its main view.
    ui::titleBar(area, name)
        .onClick(std::move(left))
        .onClick([stand, shown] {
            shown->setActive(false);
            for (const Ref<Object>& control : stand) control->setActive(true);
        })
        .onClick(camera, &CameraController1::delay1, showroomViews::main);
    return {area, panel};
}

// The column comes back visible, so a page hides those that are not its first tab.
ui::Widget<ui::Layout> tabContent(ui::Parent panel, std::string_view name) {
    return ui::column(panel, name).spacing(ui::style::smallGap).stretching();
}

void holdTabs(const Page& page, float tallestTab) { page.panel.element().setHeight(tallestTab); }

/// A round button that shows a colour.
ui::Widget<ui::Button> colourButton(ui::Parent parent, std::string_view name, Color colour) {
    const auto button = ui::iconButton(parent, icons::none, name);
    ui::shape(button, "Colour", ui::style::Shape::Disc, colour).size(40, 40).at(ui::at::center);
    return button;
}

/// A coin price: the icon and the number.
ui::Widget<ui::Layout> priceTag(ui::Parent parent, std::string_view name, Ref<ui::Text>& price) {
    const auto tag = ui::row(parent, name).spacing(8);
    ui::icon(tag, icons::coin, 30).color(ui::style::gold);
    // The text goes to the caller's field to be changed later, while the tag is returned to be
    // shown or hidden whole.
    price = ui::heading(tag, "0").color(colors::white);
    return tag;
}

ui::Widget<ui::Slider> sliderLine(ui::Parent parent, std::string_view name, float min, float max, float value,
                                  float labelWidth) {
    const auto row = ui::row(parent, std::string(name) + " line").spacing(ui::style::gap).stretching();
    ui::label(row, name).width(labelWidth);
    // Returns the slider and not its row, so that a caller can connect a handler to it directly.
    return ui::slider(row, name, min, max, value).grow();
}

/// A colour wheel that a finger picks from.
garage::Colorpicker& colourWheelPicker(ui::Parent parent, std::string_view name, float diameter) {
    const auto wheel = ui::picture(parent, name, colourWheel(), {diameter, diameter});
    wheel->catchesPointer = true;
    auto& picker = wheel.add<garage::Colorpicker>();
    // The picker gets the wheel's own element as its panelRect. What it colours is left to the
    // caller, who sets parentobj.
    picker.panelRect = wheel.element();
    return picker;
}

} // namespace korvanta::content::shops
