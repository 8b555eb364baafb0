/*
 * Takes waiting and flying coins through their states to Gone. A crash passes through Clash, which
 * shows the pick-up effect and then hands over; the magnet's way skips the effect. A waiting coin
 * touched by the magnet's field spawns a flying coin at its own position, aimed at the parent of
 * the touching node, and goes. The flying coin steps its pull while Idle, and arrival sends it to
 * Gone and back to the pool.
 */
#include "run/pickups/coins.h"

#include "engine/contacts/collider.h"
#include "foundation/pools/pool_manager.h"
#include "run/common/destroy_type.h"
#include "run/common/run_tags.h"
#include "run/pickups/pickup_effects.h"

namespace corvallen {
namespace {

CoinMagnetBaseObject* SpawnMagnetCoin(CoinObjectType type) {
    if (type == CoinObjectType::Coin_None) return nullptr;
    return PoolManager::Spawn<CoinMagnetBaseObject>(type == CoinObjectType::BigGold ? "CoinMagnetBigGoldObject"
                                                                                    : "CoinMagnetGoldObject");
}

bool SweepsCoins(int destroyType) {
    return destroyType == DestroyType::kKill || destroyType == DestroyType::kCoinsOnly;
}

}  // namespace

void CoinBasePatternObject::DestroyPatternObject(int destroyType) {
    // Gone itself passes kRemove, and a sweep of coins ends the same way. Other destroy types
    // leave the coin where it is.
    if (destroyType == DestroyType::kRemove || SweepsCoins(destroyType)) SetActivePatternObject(false);
}

void CoinBasePatternObject::OnContactEnter(Collider& other) {
    // A coin already in Clash or Gone is passed over, so a further touch does not send out a
    // second flying coin.
    if (GetState() == CoinState::Clash || GetState() == CoinState::Gone || other.Tag() != RunTag::kMagnet) return;
    // The waiting coin goes even if the spawn yields nothing.
    if (auto* flying = SpawnMagnetCoin(_coinObjectType))
        flying->ResetSpriteObject(Position(), other.GetNode().Parent());
    SetState(CoinState::Gone);
}

void CoinBasePatternObject::EnterState(CoinState state) {
    if (state == CoinState::Gone) return DestroyPatternObject(DestroyType::kRemove);
    if (state != CoinState::Clash) return;
    ShowPickUpEffect(Position());
    SetState(CoinState::Gone);
}

void CoinBasePatternObject::UpdateState(CoinState state) {
    // Struck a second time, on its way out: written back to Clash, the state would match the running routine, which
    // would then never hand over.
    if (state == CoinState::Clash) SetState(CoinState::Gone);
}

void CoinParticlePatternObject::Appear() {
    StartTwinkle(_commonEffectObjectTwinkle, Position(), SpriteSize());
    CoinSpritePatternObject::Appear();
}

void CoinMagnetBaseObject::ResetSpriteObject(Vec3 createPosition, Node* submarineTransform) {
    AnimationPlay();
    SetPosition(createPosition);
    _submarineTransform = submarineTransform;
    // Pooled coins are used again, so each flight gets a fresh pull before Idle begins to step it.
    m_Pull = MagnetPull(submarineTransform);
    StartState(CoinState::Idle);
}

void CoinMagnetBaseObject::DestroySpriteObject(int destroyType) {
    if (SweepsCoins(destroyType)) return SetActiveSpriteObject(false);
    QXPoolSpriteObject::DestroySpriteObject(destroyType);
}

void CoinMagnetBaseObject::EnterState(CoinState state) {
    if (state == CoinState::Gone) return DestroySpriteObject(kReturnToPool);
    if (state != CoinState::Clash) return;
    ShowPickUpEffect(Position());
    SetState(CoinState::Gone);
}

void CoinMagnetBaseObject::UpdateState(CoinState state) {
    // As with the coin: struck again on its way out, it still hands over to Gone, or it would never go back to the
    // pool.
    if (state == CoinState::Clash || (state == CoinState::Idle && m_Pull.Step(GetNode()))) SetState(CoinState::Gone);
}

void CoinMagnetParticleObject::ResetSpriteObject(Vec3 createPosition, Node* submarineTransform) {
    CoinMagnetBaseObject::ResetSpriteObject(createPosition, submarineTransform);
    // The base has to place the coin first, because the twinkle starts from Position().
    StartTwinkle(_commonEffectObjectTwinkle, Position(), SpriteSize());
}

}  // namespace corvallen
