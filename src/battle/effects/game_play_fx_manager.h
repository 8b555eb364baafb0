#pragma once

#include <optional>
#include <string_view>

#include "battle/effects/game_play_fx.h"
#include "engine/scene/scenes.h"

namespace corvallen {

/// The battle's service for short effects. A caller of `Start...` may forget the object: it plays once and comes back
/// by itself. A caller of `Get...` holds it and must hand it back. A type without a template shows nothing and gives
/// null. A caller may scale what it gets: that lasts for this use only.
class Camera;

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

    /// A place is taken to the screen by the battle camera of a pair and back by its effects camera. The first pair
    /// places the blasts, attacks and particles, the second the gain icons; a pair of one camera places as it is.
    Camera* m_ExplosionGamePlayCamera = nullptr;
    Camera* m_ExplosionFXCamera = nullptr;
    Camera* m_GamePlayCamera = nullptr;
    Camera* m_FXCamera = nullptr;

    // Each of these holds its kind's templates and its free objects, in the order they came back, as the battle's
    // other reused objects do: `m_ExplosionFXObject` and `m_ExplosionFX_Unused`, `m_AttackFXObject` and
    // `m_AttackFX_Unused`, `m_ParticleFXObjectList` and `m_ParticleFX_Unused`, `m_FontFXObject` and `m_FontFX_Unused`,
    // `m_FXObjectList` and `m_FX_Unused`.
    FreeList<GamePlayExplosionFX> m_Explosions;
    FreeList<GamePlayAttackFX> m_Attacks;
    FreeList<GamePlayParticleFX, GamePlayParticleFX_Type> m_Particles;
    FreeList<GamePlayFontFX> m_Fonts;
    FreeList<GamePlayFXObject, GamePlayFXObject_Type> m_Gains;

private:
    /// Placed there when a place is given; otherwise where it last was.
    template <class T, class Kind>
    T* Take(FreeList<T, Kind>& list, Kind kind, std::optional<Vec3> worldpos);
    static Vec3 Mapped(Vec3 worldpos, const Camera* gameCamera, const Camera* fxCamera);
};

}  // namespace corvallen
