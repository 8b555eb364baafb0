#pragma once

#include <vector>

#include "devtests/key_trial.h"

// Scratch behaviours that try out sprites, labels, inputs and tweens.
namespace corvallen {

class Label;
class Sprite;
class TextInput;
class Tween;

/// Keeps a sprite in the colour of its four fields.
class colortesting : public Component {
public:
    Sprite* m_Sprite = nullptr;
    float r = 0, g = 0, b = 0, a = 0;

    void OnFrame() override;
};

/// Has a clipped sprite show the present frame of an animated one.
class hello : public Component {
public:
    Sprite* m_SpriteAnim = nullptr;
    Sprite* m_SpriteRURU = nullptr;

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Plays a tween.
class inkted : public KeyTrial {
public:
    Tween* m_Tween = nullptr;

private:
    void Try() override;
};

/// Logs a label's line height.
class labeltest : public Component {
public:
    Label* m_Label = nullptr;

    void OnFirstFrame() override;
};

/// Gives the sprite on its node its natural size.
class spritetestscript : public Component {
public:
    void OnFirstFrame() override;
};

/// Logs what an input submits.
class scripttest : public Component {
public:
    TextInput* m_Input = nullptr;

    void OnCreate() override;
};

/// Scrolls a column of nodes with the arrow keys, a row a second.
class scrolltest : public Component {
public:
    std::vector<Node*> m_ItemList;
    float m_ItemHeight = 0;
    float m_CurScrollpointer = 0;

    void OnFrame() override;
};

}  // namespace corvallen
