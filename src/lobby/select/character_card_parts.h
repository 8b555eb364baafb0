#pragma once

#include <string_view>

#include "engine/input/input.h"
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
    /// (0.16, -0.3) in units of the world, each of which is half the screen's height.
    static constexpr float kWorldUnit = kScreenSize.y / 2;
    static constexpr Vec3 kCorner{0.16f * kWorldUnit, -0.3f * kWorldUnit, 0};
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
