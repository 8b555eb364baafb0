#pragma once

#include <string_view>

#include "engine/render/label.h"

// The pieces of a captain's card in a list. No screen shows such a list at present.
namespace corvallen {

class CharacterCardButtonObject : public Component {
public:
    Label* _characterCardNameLabel = nullptr;

    void OnCreate() override { _thisTransform = &GetNode(); }
    Node* ThisTransform() const { return _thisTransform; }
    /// The language is not used.
    void SetICharacterCardNameLabel(std::string_view characterName, std::string_view /*languageCode*/) {
        _characterCardNameLabel->SetText(characterName);
    }

private:
    Node* _thisTransform = nullptr;
};

/// The tick on the corner of the selected card.
class CharacterCardSelectedIconSpriteObject : public Component {
public:
    void OnCreate() override { _thisTransform = &GetNode(); }
    Node* ThisTransform() const { return _thisTransform; }
    void SetCharacterCardSelectedIconSpritePosition(Vec3 card) { SetPosition(card + kCorner); }

private:
    Node* _thisTransform = nullptr;
    static constexpr Vec3 kCorner{68.32f, -128.1f, 0};
};

/// The frame around the card that is pointed at.
class CharacterCardSelectorSpriteObject : public Component {
public:
    void OnCreate() override { _thisTransform = &GetNode(); }
    Node* ThisTransform() const { return _thisTransform; }
    void SetCharacterChardSelectorSpritePosition(Vec3 card) { SetPosition(card); }

private:
    Node* _thisTransform = nullptr;
};

}  // namespace corvallen
