/*
 * Tweens the colour or the scale of a sprite. Begin finds or adds the tween on a node and starts
 * it from the value on show; each update then blends `from` and `to` and writes the result to the
 * sprite that Target finds.
 */
#include "foundation/widgets/sprite_tweens.h"

#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"

namespace corvallen {
namespace {

template <class T>
T& GetOrAdd(Node& node) {
    T* own = node.Get<T>();
    return own ? *own : node.Add<T>();
}

}  // namespace

TweenSpriteColor& TweenSpriteColor::Begin(Node& node, float duration, Color color) {
    auto& tween = GetOrAdd<TweenSpriteColor>(node);
    tween.Head(color, duration);
    return tween;
}

Sprite* TweenSpriteColor::Target() const {
    // The flag marks the search as done, not the pointer, so a node without a sprite is searched
    // just once.
    if (!std::exchange(mCached, true)) m_Sprite = GetNode().Get<Sprite>();
    return m_Sprite;
}

Color TweenSpriteColor::Value() const {
    const auto* sprite = Target();
    return sprite ? sprite->GetColor() : kBlack;
}

void TweenSpriteColor::SetValue(Color color) {
    if (auto* sprite = Target()) sprite->SetColor(color);
}

void TweenSpriteColor::OnUpdate(float factor, bool) {
    SetValue(Lerp(from, to, factor));
}

TweenSpriteScale& TweenSpriteScale::Begin(Node& node, float duration, Vec2 scale) {
    auto& tween = GetOrAdd<TweenSpriteScale>(node);
    tween.Head(scale, duration);
    return tween;
}

Sprite* TweenSpriteScale::Target() const {
    return m_Sprite ? m_Sprite : GetNode().Get<Sprite>();
}

Vec2 TweenSpriteScale::Value() const {
    return Target() ? Target()->Scale() : Vec2(1);
}

void TweenSpriteScale::SetValue(Vec2 scale) {
    if (Target()) Target()->SetScale(scale);
}

// Not clamped, so that a curve that overshoots does.
void TweenSpriteScale::OnUpdate(float factor, bool) {
    // From 1 to 2, a factor of 1.1 gives -0.1 + 2.2 = 2.1.
    SetValue(from * (1 - factor) + to * factor);
    if (!updateTable) return;
    if (!mTable && cachedTransform().Parent()) mTable = cachedTransform().Parent()->GetInParents<Table>();
    if (!mTable) {
        // Spares later steps the search; a node put under a table afterwards needs the option set
        // again.
        updateTable = false;
        return;
    }
    mTable->repositionNow = true;
}

Node& TweenSpriteScale::cachedTransform() {
    if (!mTrans) mTrans = &GetNode();
    return *mTrans;
}

}  // namespace corvallen
