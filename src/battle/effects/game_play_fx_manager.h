#pragma once

#include <string_view>

#include "battle/effects/game_play_fx.h"
#include "engine/scene/scenes.h"

namespace corvallen {

/// The battle's service for short effects. A caller of `Start...` may forget the object: it plays once and comes back
/// by itself. A caller of `Get...` holds it and must hand it back. A type without a template shows nothing and gives
/// null. A caller may scale what it gets: that lasts for this use only.
class GamePlayFXManager : public Component, public SceneSingleton<GamePlayFXManager> {
public:
    /// The kind of the lists that have a single template.
    static constexpr int kOnlyKind = 0;

    GamePlayExplosionFX* StartExplosionFX(GamePlayExplosionFX_Type type, Vec3 worldpos);
    GamePlayAttackFX* StartAttackFX(GamePlayAttackFX_Type type, Vec3 worldpos);
    GamePlayParticleFX* StartParticleFX(GamePlayParticleFX_Type type, Vec3 worldpos);
    GamePlayFontFX* StartFontFX(Color color, Vec3 worldpos, std::string_view value);
    GamePlayFXObject* StartFX(GamePlayFXObject_Type type, Vec3 worldpos);

    /// Shown and playing its clip, for the holder to place.
    GamePlayAttackFX* GetAttackFX(GamePlayAttackFX_Type type);
    /// Shown, without text or place.
    GamePlayFontFX* GetAttackFX();
    /// Placed, but hidden: the holder shows it and calls `StartAnimation`.
    GamePlayParticleFX* GetParticleFX(GamePlayParticleFX_Type type, Vec3 worldpos);
    GamePlayFXObject* GetFX(GamePlayFXObject_Type type, Vec3 worldpos);

    // A second return does nothing.
    void ReturnExplosionFX(GamePlayExplosionFX& effect) { m_Explosions.Return(effect); }
    void ReturnAttackFX(GamePlayAttackFX& effect) { m_Attacks.Return(effect); }
    void ReturnParticleFX(GamePlayParticleFX& effect) { m_Particles.Return(effect); }
    void ReturnFontFX(GamePlayFontFX& effect) { m_Fonts.Return(effect); }
    void ReturnFX(GamePlayFXObject& effect) { m_Gains.Return(effect); }

    FreeList<GamePlayExplosionFX> m_Explosions;
    FreeList<GamePlayAttackFX> m_Attacks;
    FreeList<GamePlayParticleFX, GamePlayParticleFX_Type> m_Particles;
    FreeList<GamePlayFontFX> m_Fonts;
    FreeList<GamePlayFXObject, GamePlayFXObject_Type> m_Gains;

private:
    template <class T, class Kind>
    T* Take(FreeList<T, Kind>& list, Kind kind, Vec3 worldpos);
};

}  // namespace corvallen
