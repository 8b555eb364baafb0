#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Label;

/// Gives a label the text of a fixed id each time it is shown.
class TextObject : public Component {
public:
    TextObject(Label& label, int textIndex) : m_Label(&label), TextIndex(textIndex) {}

    Label* m_Label;
    int TextIndex;

    void OnShow() override;
};

}  // namespace corvallen
