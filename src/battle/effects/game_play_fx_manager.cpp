/*
 * Hands out the battle's effects from free lists, cloning a template when needed. A request passes
 * through TakeOrClone, then Placed, which sets position and scale, then Shown, and the Start
 * methods finally call Play. Null travels through this chain unharmed, so a missing template ends
 * in a null result. Each clone learns its service through Owned, which is how its Done finds the
 * way back.
 */
#include "battle/effects/game_play_fx_manager.h"

#include "engine/render/camera.h"
#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

template <class T>
T* Shown(T* effect) {
    if (effect) effect->SetActive(true);
    return effect;
}

}  // namespace

template <class T>
T* GamePlayFXManager::Placed(T* effect, std::optional<Vec3> worldpos) {
    if (!effect) return nullptr;
    // Placing comes before showing, so that a reused object does not appear where its last use
    // ended.
    if (worldpos) effect->SetPosition(*worldpos);
    effect->GetNode().SetLocalScale(1);
    return effect;
}

Vec3 GamePlayFXManager::Mapped(Vec3 worldpos, const Camera* gameCamera, const Camera* fxCamera) {
    // With a camera missing, or one camera in both roles, there is nothing to convert and the
    // place stays as given.
    if (!gameCamera || !fxCamera || gameCamera == fxCamera) return worldpos;
    return fxCamera->ScreenToWorld(gameCamera->WorldToScreen(worldpos));
}

GamePlayExplosionFX* GamePlayFXManager::StartExplosionFX(GamePlayExplosionFX_Type type, Vec3 worldpos) {
    const Vec3 place = Mapped(worldpos, m_ExplosionGamePlayCamera, m_ExplosionFXCamera);
    GamePlayExplosionFX* effect =
        Shown(Placed(TakeOrClone(m_ExplosionFXObject, m_ExplosionFX_Unused, GetNode(), Owned()), place));
    if (effect) effect->Play(type);
    return effect;
}

GamePlayAttackFX* GamePlayFXManager::StartAttackFX(GamePlayAttackFX_Type type, Vec3 worldpos) {
    const Vec3 place = Mapped(worldpos, m_ExplosionGamePlayCamera, m_ExplosionFXCamera);
    GamePlayAttackFX* effect =
        Shown(Placed(TakeOrClone(m_AttackFXObject, m_AttackFX_Unused, GetNode(), Owned()), place));
    if (!effect) return nullptr;
    // In front of the held markers.
    effect->GetNode().SetPosition({place.x, place.y, Constant::VX730_ObjectLayer_FX_Particle});
    effect->Play(type);
    return effect;
}

GamePlayParticleFX* GamePlayFXManager::StartParticleFX(GamePlayParticleFX_Type type, Vec3 worldpos) {
    // GetParticleFX leaves the object hidden, and StartAnimation needs a shown one, so Shown must
    // come before Play.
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
    GamePlayAttackFX* effect =
        Shown(Placed(TakeOrClone(m_AttackFXObject, m_AttackFX_Unused, GetNode(), Owned()), std::nullopt));
    if (effect) effect->Init(type);
    return effect;
}

// Despite its name this overload gives a floating number, not an attack clip. StartFontFX builds
// on it and passes its place on without camera mapping.
GamePlayFontFX* GamePlayFXManager::GetAttackFX() {
    return Shown(Placed(TakeOrClone(m_FontFXObject, m_FontFX_Unused, GetNode(), Owned()), std::nullopt));
}

GamePlayParticleFX* GamePlayFXManager::GetParticleFX(GamePlayParticleFX_Type type, Vec3 worldpos) {
    // The type selects both template and free objects, so a returned heal effect is not handed out
    // as a shout.
    return Placed(TakeOrClone(m_ParticleFXObjectList, m_ParticleFX_Unused, type, GetNode(), Owned()),
                  Mapped(worldpos, m_ExplosionGamePlayCamera, m_ExplosionFXCamera));
}

GamePlayFXObject* GamePlayFXManager::GetFX(GamePlayFXObject_Type type, Vec3 worldpos) {
    return Placed(TakeOrClone(m_FXObjectList, m_FX_Unused, type, GetNode(), Owned()),
                  Mapped(worldpos, m_GamePlayCamera, m_FXCamera));
}

}  // namespace corvallen
