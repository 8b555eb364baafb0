#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class ParticleSystem;
class PoolObject;
class Sprite;

/// The base of a behaviour that lives in a pool.
class QXPoolGameObject : public Component {
public:
    /// The `destroyType` that returns an object to its pool; the bases ignore any other.
    static constexpr int kReturnToPool = 0;

    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }
    /// Null for an object that no pool has made.
    PoolObject* ThisPoolObject() const { return _poolObject; }

    /// Subclasses call it first.
    void OnCreate() override;
    void OnFirstFrame() override {}

protected:
    void ReturnToPool();
    /// Leaves the node that it has been riding on, and returns.
    void DetachAndReturnToPool();

    Node* _thisGameObject = nullptr;
    /// The same node: a node is its own transform.
    Node* _thisTransform = nullptr;
    PoolObject* _poolObject = nullptr;
};

/// A pooled object that is drawn by a sprite. Its create hook, which a subclass calls first, measures that sprite and
/// the main camera's view.
class QXPoolSpriteObject : public QXPoolGameObject {
public:
    using SpriteObjectDelegate = Slot<QXPoolSpriteObject&, int>;

    /// For what subclasses report; setting a listener replaces the one before.
    SpriteObjectDelegate& SpriteObjectStateDelegate = _spriteObjectStateDelegate;

    /// The first one at or below the node.
    Sprite* ThisSprite() const { return _thisSprite; }
    /// Half extents.
    Vec2 SpriteSize() const { return _spriteSize; }
    Vec2 SpriteCenter() const { return _spriteCenter; }
    Vec2 SpriteUntrimmedSize() const { return _spriteUntrimmedSize; }
    Vec2 SpriteUntrimmedCenter() const { return _spriteUntrimmedCenter; }

    virtual void SetActiveSpriteObject(bool active) { SetActive(active); }
    virtual bool IsActiveSpriteObject() const { return IsActiveSelf(); }
    virtual void ResetSpriteObject() {}
    virtual void ResetSpriteObject(float /*settingValue*/) {}
    virtual void ResetSpriteObject(float /*gameSpeed*/, float /*settingValue*/) {}
    virtual void DestroySpriteObject(int destroyType);

    void OnCreate() override;

protected:
    SpriteObjectDelegate _spriteObjectStateDelegate;
    /// In world units.
    float _screenSizeHeight = 0;
    float _screenSizeWidth = 0;
    Sprite* _thisSprite = nullptr;
    Vec2 _spriteSize{0};
    Vec2 _spriteCenter{0};
    /// Sprites are never trimmed, so these agree with the two above.
    Vec2 _spriteUntrimmedSize{0};
    Vec2 _spriteUntrimmedCenter{0};
};

/// A pooled particle effect, which returns itself when the particle system on its node has finished.
class QXEffectObject : public QXPoolGameObject {
public:
    virtual bool CheckEffectIsAlive();
    virtual void ResetEffectObject(Vec3 createPosition);
    virtual void DestroyEffectObject(int destroyType);

    void OnCreate() override;
    void OnFrame() override { CheckEffectIsAlive(); }

protected:
    ParticleSystem* _particleSystem = nullptr;
};

}  // namespace corvallen
