#pragma once

#include "content/screens/icons.h"
#include "content/screens/style.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace korvanta::ui {

/// What the chainable settings of every Widget do.
namespace setting {
void place(Element& element, Vec2 anchor, Vec2 inset);
void fixLength(Element& element, int axis, float length);
void fill(Element& element, Margins margins);
void bindKey(Object& control, Key key);
void addCaption(Object& control, std::string_view text);
} // namespace setting

/// A piece of a screen while it is being built, with T as its main component. Its settings chain, and it converts to
/// the Ref<T>, Ref<Element> or Ref<Object> that a behaviour keeps.
template <class T> class Widget {
public:
    explicit Widget(T& part) : Widget(part, part.object(), part.object()) {}
    Widget(T& part, Object& root, Object& content) : main(&part), outer(&root), inner(&content) {}

    T* operator->() const { return main; }
    T& operator*() const { return *main; }
    Object& object() const { return *outer; }
    Element& element() const { return *outer->get<Element>(); }
    /// Where the widgets that are put into this one go.
    Object& content() const { return *inner; }
    /// Its first text that is no icon, such as the wording of a button.
    Text& label() const {
        for (const Ref<Text>& text : outer->getAllInChildren<Text>(Search::IncludeInactive))
            if (!text->decorative) return *text;
        fail("no label in \"" + outer->name() + '"');
    }
    operator Ref<Object>() const { return outer; }
    operator Ref<Element>() const requires(!std::same_as<T, Element>) { return element(); }
    template <class Base>
    requires std::derived_from<T, Base>
    operator Ref<Base>() const { return static_cast<Base*>(main); }

    // Place and size. In a row, a column or a grid a widget is placed by its parent, unless `at` or `fill` says
    // otherwise.

    /// Pins it to a point of its parent, `inset` away from the edges there; from a middle, right and up.
    Widget at(Vec2 anchor, Vec2 inset = {}) const { return setting::place(element(), anchor, inset), *this; }
    Widget fill(Margins margins = {}) const { return setting::fill(element(), margins), *this; }
    Widget width(float length) const { return setting::fixLength(element(), 0, length), *this; }
    Widget height(float length) const { return setting::fixLength(element(), 1, length), *this; }
    Widget size(float across, float upright) const { return width(across).height(upright); }
    /// Takes a share of the room left in its row or column.
    Widget grow(float share = 1) const { return element().grow = share, *this; }
    /// Keeps its own width in a panel, which would stretch it.
    Widget compact() const { return element().stretchable = false, *this; }

    // The arrangement of what is put into it

    Widget spacing(float room) const { return layout().spacing = room, *this; }
    Widget padding(Margins room) const { return layout().padding = room, *this; }
    Widget stretching(bool stretches = true) const { return layout().stretches = stretches, *this; }
    /// Of its children, or of a text's lines.
    Widget align(Vec2 point) const {
        if constexpr (std::same_as<T, Text>)
            return main->align = point, *this;
        else
            return layout().align = point, *this;
    }

    // Looks and the object

    Widget color(Color value) const requires std::derived_from<T, Graphic> { return main->color = value, *this; }
    Widget textSize(float size) const requires std::same_as<T, Text> { return main->size = size, *this; }
    Widget font(Font face) const requires std::same_as<T, Text> { return main->font = face, *this; }
    /// Small words under a round or square button.
    Widget caption(std::string_view text) const { return setting::addCaption(*outer, text), *this; }
    Widget named(std::string_view name) const { return outer->setName(name), *this; }
    Widget tagged(std::string_view tag) const { return outer->setTag(tag), *this; }
    Widget hidden() const { return outer->setActive(false), *this; }
    template <class Part> Part& add() const { return outer->add<Part>(); }

    // Controls. An action is a lambda, or a component and one of its methods, then any fixed arguments for it.

    /// The first key bound shows as a hint.
    Widget key(Key bound) const { return setting::bindKey(*outer, bound), *this; }
    /// For a control that quits or opens a web page.
    Widget offLimits() const { return outer->add<OffLimits>(), *this; }
    Widget disabled() const { return main->interactable = false, *this; }
    template <class... Action> Widget onClick(Action&&... action) const { return on(main->onClick, action...); }
    template <class... Action> Widget onPress(Action&&... action) const { return on(main->onPress, action...); }
    template <class... Action> Widget onRelease(Action&&... action) const { return on(main->onRelease, action...); }
    /// The action is also given the new value.
    template <class... Action> Widget onChanged(Action&&... action) const { return on(main->onChanged, action...); }
    template <class... Action> Widget onEndEdit(Action&&... action) const { return on(main->onEndEdit, action...); }
    Widget shows(Ref<Object> target) const {
        return onClick([target] { target->setActive(true); });
    }
    Widget hides(Ref<Object> target) const {
        return onClick([target] { target->setActive(false); });
    }

private:
    Layout& layout() const { return *inner->get<Layout>(); }

    template <class... Args, class Action> Widget on(Signal<Args...>& signal, Action action) const {
        return signal.connect(*main, std::function<void(Args...)>(std::move(action))), *this;
    }
    template <class... Args, std::derived_from<Component> Owner, class Method, class... Fixed>
    Widget on(Signal<Args...>& signal, Owner& owner, Method method, Fixed... fixed) const {
        signal.connect(owner, [target = Ref<Owner>(owner), method, fixed...](Args... args) {
            std::invoke(method, *target, fixed..., args...);
        });
        return *this;
    }
    template <class... Args, class Owner, class Method, class... Fixed>
    Widget on(Signal<Args...>& signal, const Ref<Owner>& owner, Method method, Fixed... fixed) const {
        return on(signal, *owner, method, fixed...);
    }

    T* main;
    Object *outer, *inner;
};

/// What a widget is put into: another widget, or an object with an Element.
struct Parent {
    Parent(Object& holder) : object(holder) {}
    template <class T> Parent(const Widget<T>& holder) : object(holder.content()) {}

    Object& object;
};

} // namespace korvanta::ui
