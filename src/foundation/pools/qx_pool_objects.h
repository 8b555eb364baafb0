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

    Node& ThisGameObject() const { return GetNode(); }
    Node& ThisTransform() const { return GetNode(); }
    /// Null for an object that no pool has made.
    PoolObject* ThisPoolObject() const;

protected:
    void ReturnToPool();
    /// Leaves the node that it has been riding on, and returns.
    void DetachAndReturnToPool();
};

/// A pooled object that is drawn by a sprite. Its create hook, which a subclass calls first, measures that sprite and
/// the main camera's view.
class QXPoolSpriteObject : public QXPoolGameObject {
public:
    /// For what subclasses report.
    Slot<QXPoolSpriteObject&, int> SpriteObjectStateDelegate;

    /// The first one at or below the node.
    Sprite* ThisSprite() const { return _thisSprite; }
    /// Half extents. Sprites are never trimmed, so both pairs agree.
    Vec2 SpriteSize() const { return _spriteSize; }
    Vec2 SpriteCenter() const { return _spriteCenter; }
    Vec2 SpriteUntrimmedSize() const { return _spriteSize; }
    Vec2 SpriteUntrimmedCenter() const { return _spriteCenter; }

    virtual void SetActiveSpriteObject(bool active) { SetActive(active); }
    virtual bool IsActiveSpriteObject() const { return IsActiveSelf(); }
    virtual void ResetSpriteObject() {}
    virtual void ResetSpriteObject(float /*settingValue*/) {}
    virtual void ResetSpriteObject(float /*gameSpeed*/, float /*settingValue*/) {}
    virtual void DestroySpriteObject(int destroyType);

    void OnCreate() override;

protected:
    /// In world units.
    float _screenSizeWidth = 0;
    float _screenSizeHeight = 0;
    Sprite* _thisSprite = nullptr;
    Vec2 _spriteSize{0};
    Vec2 _spriteCenter{0};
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
