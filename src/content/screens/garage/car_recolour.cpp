/*
 * Fills a colour controller with paints, rims and the materials of the fleet, then builds a hidden
 * panel whose buttons call it. The buttons pass list positions, and their pictures are read from
 * the same lists, so the controller has to be filled before the panel is built.
 */
#include "content/screens/garage/car_recolour.h"

#include "content/garage/car_parts.h"
#include "content/models/cars/fleet.h"
#include "content/palette.h"
#include "content/screens/theme.h"
#include "garage/paint_shop.h"

namespace korvanta::content {

void buildCarRecolour(Object& screen, Object& place) {
    auto& recolour = screen.addWith<garage::carcolorcontroller>([](garage::carcolorcontroller& rule) {
        // White takes position 0, which shifts the palette by one: its first paint is at 1 and
        // belongs to the button "Car colour 2".
        rule.color.push_back(colors::white);
        for (const Color& paint : palette::paints) rule.color.push_back(paint);
        rule.texture = carParts::rims();
        for (int number = 0; number < fleetSize; ++number) {
            const CarLooks& looks = carLooksOf(number);
            // Entries are added in fleet order, so the position in this list is the car's number.
            rule.vehicleSetting.push_back({.bodymat = looks.paint, .wheelmat = looks.rim});
        }
    });
    const auto panel = ui::glassCover(screen, "Car colour panel", 560)
                           .at(ui::at::bottomLeft, {ui::style::margin, ui::style::margin})
                           .hidden();
    panel.padding(ui::Margins::all(ui::style::gap)).spacing(ui::style::gap);
    ui::title(panel, "Car colour");
    const auto colours = ui::grid(panel, 7, {64, 64}, "Car colours").spacing(ui::style::smallGap);
    for (int i = 0; i < recolour.color.count(); ++i) {
        const auto button = ui::iconButton(colours, icons::none, "Car colour " + std::to_string(i + 1))
                                .onClick(recolour, &garage::carcolorcontroller::setcolor, i);
        ui::shape(button, "Colour", ui::style::Shape::Disc, recolour.color[i]).size(40, 40).at(ui::at::center);
    }
    const auto wheels = ui::row(panel, "Car wheels").spacing(ui::style::smallGap);
    // `texture` must hold at least six rims, as positions 0 to 5 are read here without a check.
    for (int i = 0; i < 6; ++i) {
        const auto button = ui::iconButton(wheels, icons::none, "Car wheel " + std::to_string(i + 1))
                                .onClick(recolour, &garage::carcolorcontroller::setwheel, i);
        ui::picture(button, "Picture", Sprite{recolour.texture[i]}, {44, 44}).at(ui::at::center);
    }
    const auto actions = ui::row(panel, "Car colour actions").spacing(ui::style::gap);
    ui::button(actions, icons::shuffle, "Rainbow", ui::Tone::Plain)
        .grow()
        .onClick(recolour, &garage::carcolorcontroller::rgbcolor);
    ui::button(actions, icons::check, "Done").grow().hides(panel);
    // The opener goes into `place` while the panel stays on the screen, so hiding `place` does not
    // take an open panel with it.
    ui::roundButton(place, icons::brush, "Car colour", 84).caption("Colour").at(ui::at::center).shows(panel);
}

} // namespace korvanta::content
