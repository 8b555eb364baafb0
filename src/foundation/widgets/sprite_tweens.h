#pragma once

#include "engine/anim/tween.h"

namespace corvallen {

class Sprite;
class Table;

/// A tween of one of a sprite's values, between `from` and `to`.
template <class T>
class SpriteTween : public Tween {
public:
    using Tween::Tween;

    T from{1};
    T to{1};

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

    T value() const { return Value(); }
    void value(T newValue) { SetValue(newValue); }

    virtual void SetStartToCurrentValue() { from = Value(); }
    virtual void SetEndToCurrentValue() { to = Value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

protected:
    /// Goes from the present value to the target; at once when there is no time to do it in.
    void Head(T target, float duration) {
        SetStartToCurrentValue();
        to = target;
        m_Timing = {.duration = duration};
        if (duration > 0) return Restart();
        OnUpdate(1, true);
        Stop();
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
    Color color() const { return Value(); }
    void color(Color newColor) { SetValue(newColor); }

private:
    Sprite* Target() const;
    void OnUpdate(float factor, bool isFinished) override;

    /// The sprite on the node, looked up at the first use.
    mutable Sprite* m_Sprite = nullptr;
    mutable bool mCached = false;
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
    Vec2 scale() const { return Value(); }
    void scale(Vec2 newScale) { SetValue(newScale); }
    /// Its own node, looked up once.
    Node& cachedTransform();

private:
    Sprite* Target() const;
    void OnUpdate(float factor, bool isFinished) override;

    Node* mTrans = nullptr;
    Table* mTable = nullptr;
};

}  // namespace corvallen
