/*
 * Builds the containers that screens are made of: rows, columns, grids, cards, pages, covers,
 * dialogs and scrolling lists. Each builder hangs a new object under its Parent and returns a
 * Widget, which may name three different objects: the main component, the outer object that gets
 * placed, and the inner one that receives children. parts::arrange gives a container its Layout,
 * and the Widget's spacing, padding and align settings reach that Layout through the inner object,
 * so they need a container that was arranged first.
 */
#include "content/screens/parts.h"
#include "platform/scene/scenes.h"

namespace korvanta::ui {

using namespace style;
using enum Layout::Kind;

namespace {

/// How far a cover reaches beyond a page, which may have been drawn in from a cut-out.
constexpr float coverOverhang = 160;
constexpr float barWidth = 8;

// The order matters: size(0, 0) switches hugging off on both axes, and arrange switches it on
// again, so the container starts empty and then follows its children.
Widget<Layout> container(Parent parent, std::string_view name, Layout::Kind kind) {
    return Widget(parts::arrange(area(parent, name).size(0, 0).object(), kind, gap));
}

// Height follows the children and width stays fixed. height(0) comes before arrange, which turns
// hugging on for both axes; width comes after it and turns hugging off again for that axis alone.
Widget<Image> card(Parent parent, std::string_view name, Shape outline, Color color, float width, float padding) {
    const auto surface = shape(parent, name, outline, color).height(0);
    parts::arrange(surface.object(), Column, gap, Margins::all(padding));
    return surface.width(width).stretching().align(at::top);
}

Ref<ScrollBar> scrollBar(Parent parent, bool vertical) {
    const auto track = shape(parent, "Scroll bar", Shape::Pill, mutedInk.withAlpha(0.2f));
    track->catchesPointer = true;
    // The anchors run half a side each way from the middle of the edge, so the track spans that
    // whole edge; the extra size then makes it 8 thick and one gap shorter than the edge.
    const Vec2 edge = vertical ? at::right : at::bottom, along = vertical ? Vec2{0, 0.5f} : Vec2{0.5f, 0};
    track.element().setPivot(edge).setAnchors(edge - along, edge + along);
    track.element().setExtraSize(vertical ? Vec2{barWidth, -gap} : Vec2{-gap, barWidth});
    ScrollBar& bar = track.add<ScrollBar>();
    bar.vertical = vertical;
    // The knob takes its colour from what lies under the bar, dark on a light parent and paper on
    // a dark one, to stay visible on both.
    bar.knob = shape(track, "Handle", Shape::Pill, isOnLight(parent.object) ? mutedInk : paper).fill();
    return bar;
}

// The frame clips and is what callers place and size, while children go into Content, which grows
// past the frame and is moved behind it. Row scrolls sideways; Column and Grid scroll upright.
Widget<ScrollList> scroller(Parent parent, std::string_view name, Layout::Kind kind) {
    const bool vertical = kind != Row;
    const auto frame = parts::target(parent, name, {400, vertical ? 300 : 200});
    frame.add<Clip>();
    // The padding leaves room for the shadows of what is listed, and for the bar.
    const auto content = area(frame, "Content").size(0, 0).at(at::topLeft);
    // 8 for the bar and 12 of air make 20, kept free on the side where the bar lies.
    const float barRoom = barWidth + 12;
    Layout& layout = parts::arrange(content.object(), kind, 12,
                                    {smallGap, vertical ? barRoom : smallGap, smallGap, vertical ? smallGap : barRoom});
    layout.stretches = true;
    layout.align = kind == Grid ? at::top : at::topLeft;
    (vertical ? content->hugsWidth : content->hugsHeight) = false;
    // Across the scrolling direction the content takes its size from the frame through these
    // anchors, which is why hugging is off on that axis. Along it, hugging stays on and gives the
    // scrollable length.
    content->setAnchors(vertical ? at::topLeft : at::bottomLeft, vertical ? at::topRight : at::topLeft);

    const Ref<ScrollBar> bar = scrollBar(frame, vertical);
    auto& scrolling = frame.object().addWith<ScrollList>([&](ScrollList& added) {
        added.content = content;
        added.bar = bar;
        added.vertical = vertical;
    });
    return {scrolling, frame.object(), content.object()};
}

} // namespace

// The object must already have an Element. Both axes are set to hug the children, so a caller that
// wants a fixed side has to set it after this call.
Layout& parts::arrange(Object& object, Layout::Kind kind, float spacing, Margins padding) {
    Element& element = *object.get<Element>();
    element.hugsWidth = element.hugsHeight = true;
    Layout& layout = object.add<Layout>();
    layout.kind = kind;
    layout.spacing = spacing;
    layout.padding = padding;
    return layout;
}

// An invisible image that still catches the pointer, so a drag that starts between two items of a
// list is caught too.
Widget<Image> parts::target(Parent parent, std::string_view name, Vec2 size) {
    Image& image = area(parent, name).size(size.x, size.y).add<Image>();
    image.color = colors::clear;
    image.catchesPointer = true;
    return Widget(image);
}

Widget<Canvas> screen(Scene& scene, std::string_view name, int sortOrder) {
    return screen(scene.create(name), sortOrder);
}

// The root may be a bare object or one that already has an Element, hence getOrAdd.
Widget<Canvas> screen(Object& root, int sortOrder) {
    root.getOrAdd<Element>();
    Canvas& canvas = root.add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.fitWindow();
    return Widget(canvas);
}

Widget<Element> area(Parent parent, std::string_view name) {
    return Widget(parent.object.addChild(name).add<Element>());
}

Widget<Element> page(Parent parent, std::string_view name) {
    const auto made = area(parent, name);
    made->inSafeArea = true;
    return made.fill();
}

Widget<CanvasGroup> fadingPage(Parent parent, std::string_view name, float alpha) {
    CanvasGroup& group = page(parent, name).add<CanvasGroup>();
    group.alpha = alpha;
    return Widget(group);
}

Widget<Image> veil(Parent parent, std::string_view name, Color color) {
    // Negative margins push the edges outwards, by 160 on one pair of sides and 80 on the other.
    // Being a target, the veil also catches presses meant for what it covers.
    return parts::target(parent, name, {}).color(color).fill(Margins::sides(-coverOverhang, -coverOverhang / 2));
}

Widget<Image> backdrop(Parent parent) {
    const auto cover = veil(parent, "Backdrop", colors::white);
    cover->sprite = backdropPicture();
    return cover;
}

Widget<Image> panel(Parent parent, std::string_view name, float width) {
    const auto surface = card(parent, name, Shape::Panel, paper, width, margin);
    surface->footTint = rgb(0xedf2fb);
    surface->catchesPointer = true;
    return surface;
}

Widget<Image> glassPanel(Parent parent, std::string_view name, float width) {
    return card(parent, name, Shape::Rounded, glass, width, gap).spacing(smallGap);
}

// Differs from glassPanel in its thicker glass and in catching the pointer, so presses on it stay
// with it.
Widget<Image> glassCover(Parent parent, std::string_view name, float width) {
    const auto cover = card(parent, name, Shape::Rounded, thickGlass, width, gap).spacing(smallGap);
    cover->catchesPointer = true;
    return cover;
}

// The result points at three things: the title's Text as main component, the whole page as object,
// so that hiding it hides the veil too, and the panel as content, so that further widgets land
// below the head.
Widget<Text> dialog(Parent parent, std::string_view wording, float width) {
    const auto root = page(parent, wording);
    veil(root, "Veil");
    const auto body = panel(root, "Panel", width).padding(Margins::sides(32, 28)).spacing(20);
    const auto head = column(body, "Head").spacing(smallGap);
    const auto words = title(head, wording).named("Title").textSize(38);
    setTone(*shape(head, "Rule", Shape::Pill, accent).size(72, 6), Tone::Accent);
    return {*words, root.object(), body.object()};
}

// The main component is the back button, so onClick on the result sets what going back does, while
// placing or hiding acts on the whole bar.
Widget<Button> titleBar(Parent parent, std::string_view wording) {
    const auto bar = row(parent, "Title bar").at(at::topLeft, {margin, margin}).spacing(20);
    const auto back = iconButton(bar, icons::back, "Back", Tone::Light).key(Key::Escape);
    title(bar, wording).named("Title");
    return {*back, bar.object(), bar.object()};
}

Widget<Layout> row(Parent parent, std::string_view name) { return container(parent, name, Row); }

Widget<Layout> column(Parent parent, std::string_view name) { return container(parent, name, Column); }

Widget<Layout> grid(Parent parent, int columns, Vec2 cellSize, std::string_view name) {
    const auto cells = container(parent, name, Grid);
    cells->columns = columns;
    cells->cellSize = cellSize;
    return cells;
}

// Takes up the room left in a row or column, and so pushes the widgets after it to the far end.
Widget<Element> spacer(Parent parent) { return area(parent, "Spacer").size(0, 0).grow(); }

Widget<Image> divider(Parent parent) {
    return shape(parent, "Divider", Shape::Pill, mutedInk.withAlpha(0.22f)).height(2);
}

Widget<ScrollList> list(Parent parent, std::string_view name) { return scroller(parent, name, Column); }

Widget<ScrollList> strip(Parent parent, std::string_view name) { return scroller(parent, name, Row); }

Widget<ScrollList> gridList(Parent parent, std::string_view name, Vec2 cellSize) {
    const auto cells = scroller(parent, name, Grid);
    // The Layout sits on the content, not on the frame that the Widget places, so the cell size is
    // set there.
    cells.content().get<Layout>()->cellSize = cellSize;
    return cells;
}

} // namespace korvanta::ui
