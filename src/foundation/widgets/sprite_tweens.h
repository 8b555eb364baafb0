#pragma once

#include "engine/anim/tween.h"

namespace corvallen {

class Sprite;

/// A tween of one of a sprite's values, between `from` and `to`.
template <class T>
class SpriteTween : public Tween {
public:
    using Tween::Tween;

    T from{1};
    T to{1};

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

protected:
    /// Goes from the present value to the target; at once when there is no time to do it in.
    void Head(T target, float duration) {
        SetStartToCurrentValue();
        to = target;
        m_Timing = {.duration = duration};
        if (duration > 0) return Restart();
        Stop();
        OnUpdate(1, true);
    }
};

/// Tweens the colour of the sprite on its node. Without a sprite it reads black and writes nothing.
class TweenSpriteColor : public SpriteTween<Color> {
public:
    using SpriteTween::SpriteTween;

    /// Uses the node's tween, or adds one.
    static TweenSpriteColor& Begin(Node& node, float duration, Color color);

    Color Value() const override;
    void SetValue(Color color) override;

private:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Tweens a sprite's own scale, which leaves the node's children alone.
class TweenSpriteScale : public SpriteTween<Vec2> {
public:
    using SpriteTween::SpriteTween;

    static TweenSpriteScale& Begin(Node& node, float duration, Vec2 scale);

    /// Null for the sprite on its node.
    Sprite* m_Sprite = nullptr;
    /// Has the table above make room after each step; cleared when there is none.
    bool updateTable = false;

    Vec2 Value() const override;
    void SetValue(Vec2 scale) override;

private:
    Sprite* Target() const;
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace corvallen
