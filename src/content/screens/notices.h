#pragma once

#include "content/screens/theme.h"

// The pages and dialogs that several scenes share.
namespace korvanta::content {

/// Covers the window with the painted skyline, and catches the pointer.
ui::Widget<ui::Element> skylineBackdrop(ui::Parent parent, std::string_view name = "Skyline");
/// A turning ring.
ui::Widget<ui::Image> spinner(ui::Parent parent, float diameter = 56);
/// A hidden page for while a scene loads.
Ref<Object> loadingPage(ui::Parent parent, std::string_view text = "Loading");
/// A hidden dialog with an "OK" button that closes it.
Ref<Object> messageDialog(ui::Parent parent, ui::Icon icon, std::string_view title, std::string_view text);
Ref<Object> noVideoDialog(ui::Parent parent);
Ref<Object> noNetworkDialog(ui::Parent parent);
/// Makes every button and toggle of the scene click.
void addClickSound(Object& holder);

} // namespace korvanta::content
