/*
 * Base components for pooled objects: they cache parts of their node when created and go back
 * through PoolManager. The derived OnCreate hooks call the base one first, and the destroy methods
 * return the object only for kReturnToPool; other values leave it as it is.
 */
#include "foundation/pools/qx_pool_objects.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/pool_object.h"

namespace corvallen {

void QXPoolGameObject::OnCreate() {
    _thisGameObject = &GetNode();
    _thisTransform = &GetNode();
    _poolObject = GetNode().Get<PoolObject>();
}

void QXPoolGameObject::ReturnToPool() {
    PoolManager::Despawn(GetNode());
}

void QXPoolGameObject::DetachAndReturnToPool() {
    // An object left under another node would be lost to its pool when that node is destroyed.
    if (GetNode().Parent() != &SceneRoot()) GetNode().SetParent(nullptr);
    ReturnToPool();
}

void QXPoolSpriteObject::OnCreate() {
    QXPoolGameObject::OnCreate();
    if (const Camera* camera = Camera::Main()) {
        _screenSizeWidth = 2 * camera->HalfExtents().x;
        _screenSizeHeight = 2 * camera->HalfExtents().y;
    }
    _thisSprite = GetNode().GetInChildren<Sprite>();
    if (!_thisSprite) return;
    const Rect bounds = _thisSprite->LocalBounds();
    // Half the size, measured from the centre: a sprite 2 wide stores 1.
    _spriteSize = bounds.Size() * 0.5f;
    _spriteCenter = bounds.Centre();
    _spriteUntrimmedSize = _spriteSize;
    _spriteUntrimmedCenter = _spriteCenter;
}

void QXPoolSpriteObject::DestroySpriteObject(int destroyType) {
    if (destroyType == kReturnToPool) ReturnToPool();
}

void QXEffectObject::OnCreate() {
    QXPoolGameObject::OnCreate();
    _particleSystem = GetNode().Get<ParticleSystem>();
}

bool QXEffectObject::CheckEffectIsAlive() {
    // A paused effect is unfinished and stays out. Otherwise this check itself returns the object,
    // so after false the caller no longer holds it.
    if (_particleSystem->IsPlaying() || _particleSystem->IsPaused()) return true;
    DestroyEffectObject(kReturnToPool);
    return false;
}

void QXEffectObject::ResetEffectObject(Vec3 createPosition) {
    SetPosition(createPosition);
    // An effect that is still playing is moved but not started over.
    if (!_particleSystem->IsPlaying()) _particleSystem->Play();
}

void QXEffectObject::DestroyEffectObject(int destroyType) {
    if (destroyType == kReturnToPool) DetachAndReturnToPool();
}

}  // namespace corvallen
