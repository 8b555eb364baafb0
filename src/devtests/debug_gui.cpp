/*
 * Builds simple test widgets as children of one canvas node under the owner, each a label first,
 * to which a button or text field is then added. The nodes belong to the scene, so the DebugGui
 * itself can be dropped once the widgets are made.
 */
#include "devtests/debug_gui.h"

#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/ui/text_input.h"

namespace corvallen {

DebugGui::DebugGui(Node& owner, float rowHeight) : m_Canvas(&owner.AddChild("DebugGui")), m_RowHeight(rowHeight) {
    m_Canvas->SetPosition(kZero);
    m_Canvas->Add<Canvas>();
}

Vec2 DebugGui::SizeOf(Place place) const {
    return {place.width * kScreenSize.x, m_RowHeight};
}

Label& DebugGui::AddLabel(Place place, std::string_view text) {
    // Rows count down from the top while y grows upwards: with seven rows to the screen, row 3 is
    // centred at half its height.
    const Vec2 centre{(place.left + place.width / 2) * kScreenSize.x, kScreenSize.y - (place.row + 0.5f) * m_RowHeight};
    const TextStyle style{.box = SizeOf(place), .outline = 2, .markup = false};
    return m_Canvas->AddChild("Label", Canvas::FromScreen(centre)).Add<Label>(style, text);
}

void DebugGui::AddButton(Place place, const std::string& caption, Listener<> clicked) {
    Node& node = AddLabel(place, "[ " + caption + " ]").GetNode();
    node.SetName(caption);
    node.Add<Button>(SizeOf(place)).OnClick(std::move(clicked));
}

void DebugGui::AddTextField(Place place, const std::string& name, std::string& value, Listener<> changed) {
    Label& label = AddLabel(place, value);
    label.GetNode().SetName(name);
    auto& field = label.GetNode().Add<TextInput>(SizeOf(place), label);
    field.m_Placeholder = name;
    // Filled before the listener is added, so the starting text does not call `changed`.
    field.SetValue(value);
    field.Changed.Add(field, [&field, &value, changed] {
        // Stored first, so that `changed` already finds the new text in `value`.
        value = field.Value();
        changed();
    });
}

void AppendLine(Label* log, std::string_view line) {
    if (log) log->SetText(fmt::format("{}\n{}", log->Text(), line));
}

}  // namespace corvallen
