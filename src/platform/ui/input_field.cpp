/*
 * Keeps a text field's content, focus and display in step. While a field has the focus, each
 * update joins the newly typed text to the content, and setText filters it, cuts it and raises
 * onChanged; show then redraws label, placeholder and caret. The focus is one reference for the
 * whole world, held with the pointer state of ScreenSystem, so at most one field reads the
 * keyboard.
 */
#include "platform/core/utf8.h"
#include "platform/scene/world.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen_system.h"

namespace korvanta::ui {

namespace {

constexpr float blinkPeriod = 1;

Ref<InputField>& focusOf(World& world) { return world.system<ScreenSystem>().pointers.focused; }

} // namespace

void InputField::setText(std::string_view text, Notify notify) {
    std::u32string characters = decodeUtf8(text);
    // Line breaks and tabs go as well, being below the space. With digitsOnly, so do signs and
    // decimal points.
    std::erase_if(characters, [this](char32_t c) { return c < ' ' || (digitsOnly && (c < '0' || c > '9')); });
    // The limit counts decoded characters, not bytes, so the cut cannot split a UTF-8 sequence.
    const std::string accepted = encodeUtf8(characters.substr(0, static_cast<std::size_t>(characterLimit)));
    const bool changed = std::exchange(content, accepted) != accepted;
    show();
    if (changed && notify == Notify::Yes) onChanged.emit("onChanged", accepted);
}

bool InputField::isFocused() const { return isRunning() && focusOf(world()).get() == this; }

void InputField::focus() {
    if (!isRunning() || isFocused()) return;
    // The other field ends first, so its onEndEdit is raised before the focus moves here.
    if (const Ref<InputField> other = focusOf(world())) other->endEdit();
    focusOf(world()) = *this;
}

void InputField::endEdit() {
    if (!isFocused()) return;
    // Cleared before the signal, so a listener already finds the field unfocused and a nested
    // endEdit returns at once.
    focusOf(world()) = nullptr;
    onEndEdit.emit("onEndEdit", std::string(content));
}

void InputField::onPointerClick(const PointerEvent& /*event*/) {
    if (isInteractable()) focus();
}

void InputField::onDisable() {
    Control::onDisable();
    // Losing the focus this way raises no onEndEdit.
    if (focusOf(world()).get() == this) focusOf(world()) = nullptr;
}

void InputField::update() {
    if (isFocused()) readKeyboard();
    show();
}

void InputField::readKeyboard() {
    const Input& input = world().host().input;
    // Typing goes on at the end only. Content "ab" with "c" and Backspace in one frame stays "ab".
    std::u32string characters = decodeUtf8(content + input.typedText());
    if (input.wasPressed(Key::Backspace) && !characters.empty()) characters.pop_back();
    setText(encodeUtf8(characters));
    if (input.wasPressed(Key::Enter) || input.wasPressed(Key::Escape) || !isInteractable()) endEdit();
}

void InputField::show() {
    if (placeholder) placeholder->setActive(content.empty() && !isFocused());
    if (!label) return;
    // A line too long for the field shows its end, where the typing goes on.
    const float room = label->get<Element>()->size().x;
    std::u32string shown = decodeUtf8(content);
    label->text = content;
    while (!shown.empty() && label->naturalSize().x > room) label->text = encodeUtf8(shown.erase(0, 1));
    if (!caret) return;
    // Lit for the first half of each period: at 3.2 s it shows, at 3.7 s it does not.
    caret->object().setActive(isFocused() && std::fmod(time().realNow(), blinkPeriod) < blinkPeriod / 2);
    caret->setAnchoredPosition({label->linesRect().max.x - label->get<Element>()->rect().min.x, 0});
}

} // namespace korvanta::ui
