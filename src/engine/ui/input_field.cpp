/*
 * Edits one line of text and decides which field has the keyboard, which the static `_focused`
 * limits to one at a time. While a field is focused, its OnFrame applies the input, refreshes the
 * label, raises the events and then checks whether to let go. Text that is set from code passes
 * through the same Insert as typed text, so both obey the content type and the limit. The caret is
 * a byte offset that moves by whole characters.
 */
#include "engine/ui/input_field.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"

namespace engine::ui {
namespace {

constexpr std::string_view kMaskDot = "\u2022";

size_t NextCharacter(std::string_view text, size_t offset) {
    if (offset < text.size()) ReadCharacter(text, offset);
    return offset;
}

std::string Dots(std::string_view text) {
    std::string dots;
    for (size_t count = CountCharacters(text); count > 0; --count) dots += kMaskDot;
    return dots;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextSilently(text);
    // Compared after filtering, so text that is refused entirely raises nothing if the field was
    // already empty. Handlers get a copy, because they may change `_text` while they read it.
    if (_text != before) OnValueChanged.Raise(std::string{_text});
}

void InputField::SetTextSilently(std::string_view text) {
    const std::string copy{text};  // It may be a view of this field's own text.
    _text.clear();
    // Must be reset before Insert, since Accepts allows a minus only at caret 0.
    _caret = 0;
    Insert(copy);
    Show();
}

void InputField::Focus() {
    if (!interactable || readOnly || !IsActiveAndEnabled() || _focused == this) return;
    // The former field raises its OnEndEdit before this one takes over.
    if (_focused) _focused->Unfocus();
    _focused = this;
    _caret = _text.size();
    // OnFrame gives up the keyboard as soon as something else is selected, so a field focused from
    // code has to be selected too.
    EventSystem::EnsureExists().selected = Object();
    Input::SetTextEntry(true);
    Show();
}

void InputField::Unfocus() {
    if (_focused != this) return;
    // Cleared before the event, so a handler that calls Unfocus again returns at once, and one
    // that focuses another field is not undone.
    _focused = nullptr;
    Input::SetTextEntry(false);
    Show();
    OnEndEdit.Raise(std::string{_text});
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::OnFrame() {
    if (_focused != this) return;
    const std::string before = _text;
    Edit();
    Show();
    if (_text != before) OnValueChanged.Raise(std::string{_text});

    const bool submitted = Input::WasPressed(Key::Return) || Input::WasPressed(Key::KeypadEnter);
    if (submitted) OnSubmit.Raise(std::string{_text});
    const Ref<EventSystem> events = EventSystem::Current();
    if (submitted || Input::WasPressed(Key::Escape) || !events || events->selected != &Object()) Unfocus();
}

void InputField::Edit() {
    Insert(Input::EnteredText());
    if (Input::WasTyped(Key::Left)) _caret = PreviousCharacter(_text, _caret);
    if (Input::WasTyped(Key::Right)) _caret = NextCharacter(_text, _caret);
    if (Input::WasTyped(Key::Home)) _caret = 0;
    if (Input::WasTyped(Key::End)) _caret = _text.size();
    if (Input::WasTyped(Key::Delete)) _text.erase(_caret, NextCharacter(_text, _caret) - _caret);
    if (Input::WasTyped(Key::Backspace)) {
        const size_t end = std::exchange(_caret, PreviousCharacter(_text, _caret));
        _text.erase(_caret, end - _caret);
    }
}

void InputField::Insert(std::string_view typed) {
    for (size_t offset = 0; offset < typed.size();) {
        if (characterLimit > 0 && CountCharacters(_text) >= characterLimit) return;
        const size_t start = offset;
        // A refused character is skipped and the rest still tried: "1-2" in an Integer field
        // becomes "12". Reaching the limit, by contrast, drops all that follows.
        if (!Accepts(ReadCharacter(typed, offset))) continue;
        _text.insert(_caret, typed.substr(start, offset - start));
        _caret += offset - start;
    }
}

bool InputField::Accepts(char32_t character) const {
    if (content == Content::Text) return character >= ' ' && character != 0x7F && character != kReplacementCharacter;
    // Nothing may go in front of a minus, which keeps it first and single.
    if (_caret == 0 && _text.starts_with('-')) return false;
    if (character == '-') return content != Content::Digits && _caret == 0;
    if (character == '.') return content == Content::Decimal && _text.find('.') == std::string::npos;
    return character >= '0' && character <= '9';
}

void InputField::Show() const {
    const bool focused = _focused == this;
    if (placeholder) placeholder->SetActive(_text.empty() && !focused);
    if (!label) return;
    label->markup = false;
    label->SetText(masked ? Dots(_text) : _text);
    label->caret.reset();
    if (focused && Repeat(Clock::UnscaledTime(), 1) < 0.6f) {
        // The label counts bytes of what it shows, and a dot takes three: behind two masked
        // characters the caret is at 6.
        label->caret = masked ? Dots(std::string_view{_text}.substr(0, _caret)).size() : _caret;
    }
}

}  // namespace engine::ui
