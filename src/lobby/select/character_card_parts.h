#pragma once

#include <string_view>

#include "engine/render/label.h"

// The pieces of a captain's card in a list. No screen shows such a list at present.
namespace corvallen {

class CharacterCardButtonObject : public Component {
public:
    Label* _characterCardNameLabel = nullptr;

    void SetICharacterCardNameLabel(std::string_view name) { _characterCardNameLabel->SetText(name); }
};

/// The tick on the corner of the selected card.
class CharacterCardSelectedIconSpriteObject : public Component {
public:
    void SetCharacterCardSelectedIconSpritePosition(Vec3 card) { SetPosition(card + kCorner); }

private:
    static constexpr Vec3 kCorner{68.32f, -128.1f, 0};
};

/// The frame around the card that is pointed at.
class CharacterCardSelectorSpriteObject : public Component {
public:
    void SetCharacterChardSelectorSpritePosition(Vec3 card) { SetPosition(card); }
};

}  // namespace corvallen
