/*
 * Keeps the typed text and the text still being composed as two UTF-32 strings and shows them
 * joined on a label. Input events from UiEvents go to Edit, which changes one of the two and
 * raises Changed only if the joined, limited value differs from before. The focus is one slot in
 * UiEvents, so an input that takes it first blurs the one that had it. Refresh rewrites the label
 * after an edit and again on each late frame, which keeps the caret blinking.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/render/label.h"
#include "engine/text/strings.h"
#include "engine/ui/ui_events.h"

namespace corvallen {
namespace {

constexpr float kPlaceholderAlpha = 0.45f;
constexpr double kBlinkSeconds = 1;
constexpr char32_t kDelete = 0x7f;

std::u32string Printable(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    // Dropping control codes keeps the value on one line: "a\nb" becomes "ab".
    std::erase_if(letters, [](char32_t code) { return code < ' ' || code == kDelete; });
    return letters;
}

}  // namespace

TextInput::TextInput(Vec2 size, Label& label) : TouchArea(size), m_Label(&label) {
    TextStyle style = label.Style();
    style.markup = false;
    if (style.box.x == 0) style.box.x = size.x;
    label.SetStyle(style);
}

std::string TextInput::Value() const {
    return EncodeUtf8(Limited(m_Typed + m_Composing));
}

void TextInput::SetValue(std::string_view value) {
    m_Typed = Limited(Printable(value));
    m_Composing.clear();
    Refresh();
}

void TextInput::Focus() {
    if (TextInput* other = UiEvents::Focused(); other && other != this) other->Blur();
    UiEvents::Current().m_Focused = this;
    m_EditedAt = Time::UnscaledNow();
}

bool TextInput::HasFocus() const {
    return UiEvents::Focused() == this;
}

void TextInput::OnHide() {
    Blur();
    TouchArea::OnHide();
}

void TextInput::Blur() {
    if (!HasFocus()) return;
    UiEvents::Current().m_Focused = nullptr;
    // The focus slot is already empty here, so this both folds the composing text into the typed
    // text and lets an empty input show its placeholder again.
    SetValue(Value());
}

void TextInput::Leave() {
    Blur();
    if (m_SubmitOnLeave) Submitted();
}

void TextInput::Edit(const InputEvent& event) {
    using Type = InputEvent::Type;
    const std::string before = Value();
    if (event.type == Type::Text) {
        m_Typed = Limited(m_Typed + Printable(event.text));
        m_Composing.clear();
    } else if (event.type == Type::Composition) {
        m_Composing = Printable(event.text);
    } else if (event.type == Type::KeyDown && event.key == Key::Backspace) {
        // While it composes, the input method takes the key itself.
        if (m_Composing.empty() && !m_Typed.empty()) m_Typed.pop_back();
    } else if (event.type == Type::KeyDown && event.key == Key::Enter) {
        Blur();
        Submitted();
        return;
    }
    // At a limit of 3 with "abc" typed, a further "d" is cut off, the value stays the same and
    // nothing is raised.
    if (Value() == before) return;
    m_EditedAt = Time::UnscaledNow();
    Refresh();
    Changed();
}

std::u32string TextInput::Limited(std::u32string text) const {
    if (m_CharacterLimit > 0 && std::ssize(text) > m_CharacterLimit) text.resize(m_CharacterLimit);
    return text;
}

void TextInput::Refresh() {
    const std::string value = Value();
    const bool prompts = value.empty() && !HasFocus();
    m_Label->SetText(prompts ? m_Placeholder : value);
    m_Label->SetAlpha(prompts ? kPlaceholderAlpha : 1);
    // The caret shows in the first half of each second since the last edit or focus: at 0.3 s it
    // is there, at 0.7 s it is not.
    m_Label->m_ShowsCaret =
        HasFocus() && std::fmod(Time::UnscaledNow() - m_EditedAt, kBlinkSeconds) < kBlinkSeconds / 2;
}

}  // namespace corvallen
