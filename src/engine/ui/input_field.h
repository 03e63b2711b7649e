#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine::ui {

class Label;

/// One line of text that the player types. A tap gives it the keyboard; Enter, Escape or a press elsewhere takes it.
class InputField final : public Control {
public:
    enum class Content { Text, Integer, Decimal, Digits };

    InputField() { pressedScale = 1; }

    // Set by the template.
    Ref<Label> label;
    Ref<SceneObject> placeholder;  ///< Shown while the field is empty. Optional.
    Content content = Content::Text;
    size_t characterLimit = 0;  ///< 0 for none.
    bool masked = false;        ///< Shows a dot for each character.
    bool readOnly = false;

    Event<const std::string&> OnValueChanged;
    /// Enter was pressed.
    Event<const std::string&> OnSubmit;
    /// It has lost the keyboard, in whatever way; after OnSubmit.
    Event<const std::string&> OnEndEdit;

    /// The field that has the keyboard; empty when none has.
    static Ref<InputField> Focused() { return _focused; }

    const std::string& Text() const { return _text; }
    /// Takes as much of it as could have been typed.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);
    void Focus();
    void Unfocus();

    void OnPointerClick(const Pointer&) override { Focus(); }

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnFrame() override;

    void Edit();
    void Insert(std::string_view typed);
    bool Accepts(char32_t character) const;
    void Show() const;

    static inline Ref<InputField> _focused;
    std::string _text;
    size_t _caret = 0;  ///< In bytes.
};

}  // namespace engine::ui
