#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

/// A picture that fades in over the battle, stays a second and fades out. It runs on fixed steps, so a pause freezes
/// it; playing it again restarts it. The kinds below differ in the picture that they choose.
class CutInFXAnimation : public Component {
public:
    bool IsPlaying() const { return m_IsPlaying; }

    /// The main picture and the layers that fade with it; a kind has one, two or three.
    Sprite* m_Sprite = nullptr;
    Sprite* m_Sprite2 = nullptr;
    Sprite* m_Sprite3 = nullptr;

    void OnCreate() override { ShowLayers(false); }

protected:
    /// A picture named after what another player's game sent may be one that this game does not have: it then shows
    /// nothing, quietly.
    void Play(std::string picture, bool fromAnotherGame = false);

private:
    Routine Sequence();
    void ShowLayers(bool shown);
    void SetAlpha(float alpha);
    std::vector<Sprite*> Layers() const;

    bool m_IsPlaying = false;
};

class CutInFXAnimation_GO : public CutInFXAnimation {
public:
    /// `fromAnotherGame` for the PVP opponent's character.
    void PlayAnimation(int character, bool fromAnotherGame = false);
};

class CutInFXAnimation_Continue : public CutInFXAnimation_GO {};

class CutInFXAnimation_Shout : public CutInFXAnimation {
public:
    void PlayAnimation(int character);
};

class CutInFXAnimation_Singijeon : public CutInFXAnimation_Shout {};

class CutInFXAnimation_EnemyIncoming : public CutInFXAnimation {
public:
    void PlayAnimation();
};

/// Keeps the picture that the layout gave it.
class CutInFXAnimation_ItemShipIncoming : public CutInFXAnimation {
public:
    void PlayAnimation();
};

/// Names the formation that the escorts take up; 0 when they break it.
class TacticCommandAnimation : public CutInFXAnimation {
public:
    void PlayAnimation(int index);
};

}  // namespace corvallen
