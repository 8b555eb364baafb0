#include "battle/effects/game_play_fx_manager.h"

#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

template <class T>
T* Shown(T* effect) {
    if (effect) effect->SetActive(true);
    return effect;
}

}  // namespace

template <class T, class Kind>
T* GamePlayFXManager::Take(FreeList<T, Kind>& list, Kind kind, Vec3 worldpos) {
    T* effect = list.Take(kind, GetNode(), [this](GamePlayFX& clone) { clone.m_Service = this; });
    if (!effect) return nullptr;
    effect->SetPosition(worldpos);
    effect->GetNode().SetLocalScale(1);
    return effect;
}

GamePlayExplosionFX* GamePlayFXManager::StartExplosionFX(GamePlayExplosionFX_Type type, Vec3 worldpos) {
    GamePlayExplosionFX* effect = Shown(Take(m_Explosions, kOnlyKind, worldpos));
    if (effect) effect->Play(type);
    return effect;
}

GamePlayAttackFX* GamePlayFXManager::StartAttackFX(GamePlayAttackFX_Type type, Vec3 worldpos) {
    GamePlayAttackFX* effect = Shown(Take(m_Attacks, kOnlyKind, worldpos));
    if (!effect) return nullptr;
    // In front of the held markers.
    effect->GetNode().SetPosition({worldpos.x, worldpos.y, Constant::VX730_ObjectLayer_FX_Particle});
    effect->Play(type);
    return effect;
}

GamePlayParticleFX* GamePlayFXManager::StartParticleFX(GamePlayParticleFX_Type type, Vec3 worldpos) {
    GamePlayParticleFX* effect = Shown(GetParticleFX(type, worldpos));
    if (effect) effect->Play();
    return effect;
}

GamePlayFontFX* GamePlayFXManager::StartFontFX(Color color, Vec3 worldpos, std::string_view value) {
    GamePlayFontFX* effect = GetAttackFX();
    if (effect) effect->Play(color, worldpos, value);
    return effect;
}

GamePlayFXObject* GamePlayFXManager::StartFX(GamePlayFXObject_Type type, Vec3 worldpos) {
    GamePlayFXObject* effect = Shown(GetFX(type, worldpos));
    if (effect) effect->Play(worldpos);
    return effect;
}

GamePlayAttackFX* GamePlayFXManager::GetAttackFX(GamePlayAttackFX_Type type) {
    GamePlayAttackFX* effect = Shown(Take(m_Attacks, kOnlyKind, kZero));
    if (effect) effect->Init(type);
    return effect;
}

GamePlayFontFX* GamePlayFXManager::GetAttackFX() {
    return Shown(Take(m_Fonts, kOnlyKind, kZero));
}

GamePlayParticleFX* GamePlayFXManager::GetParticleFX(GamePlayParticleFX_Type type, Vec3 worldpos) {
    return Take(m_Particles, type, worldpos);
}

GamePlayFXObject* GamePlayFXManager::GetFX(GamePlayFXObject_Type type, Vec3 worldpos) {
    return Take(m_Gains, type, worldpos);
}

}  // namespace corvallen
