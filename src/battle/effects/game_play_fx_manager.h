#pragma once

#include <optional>
#include <string_view>

#include "battle/effects/game_play_fx.h"
#include "engine/scene/scenes.h"

namespace corvallen {

class Camera;

/// The battle's service for short effects. A caller of `Start...` may forget the object: it plays once and comes back
/// by itself. A caller of `Get...` holds it and must hand it back. A type without a template shows nothing and gives
/// null. A caller may scale what it gets: that lasts for this use only, since an object taken again at the size that
/// an earlier caller gave it would show the next one's effect at the wrong size.
class GamePlayFXManager : public Component, public SceneSingleton<GamePlayFXManager> {
public:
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

    // A second return does nothing: listed twice, one object would later be handed to two callers at once.
    void ReturnExplosionFX(GamePlayExplosionFX& effect) { m_ExplosionFX_Unused.Return(effect); }
    void ReturnAttackFX(GamePlayAttackFX& effect) { m_AttackFX_Unused.Return(effect); }
    void ReturnParticleFX(GamePlayParticleFX& effect) { m_ParticleFX_Unused.Return(effect); }
    void ReturnFontFX(GamePlayFontFX& effect) { m_FontFX_Unused.Return(effect); }
    void ReturnFX(GamePlayFXObject& effect) { m_FX_Unused.Return(effect); }

    /// A place is taken to the screen by the battle camera of a pair and back by its effects camera. The first pair
    /// places the blasts, attacks and particles, the second the gain icons; a pair of one camera places as it is.
    /// The templates, and the free objects of each in the order they came back, stand between them.
    Camera* m_ExplosionGamePlayCamera = nullptr;
    Camera* m_ExplosionFXCamera = nullptr;
    Template<GamePlayExplosionFX> m_ExplosionFXObject;
    FreeObjects<GamePlayExplosionFX> m_ExplosionFX_Unused;
    Template<GamePlayAttackFX> m_AttackFXObject;
    FreeObjects<GamePlayAttackFX> m_AttackFX_Unused;
    PoolTemplates<GamePlayParticleFX, GamePlayParticleFX_Type> m_ParticleFXObjectList;
    FreeObjects<GamePlayParticleFX, GamePlayParticleFX_Type> m_ParticleFX_Unused;
    Template<GamePlayFontFX> m_FontFXObject;
    FreeObjects<GamePlayFontFX> m_FontFX_Unused;
    Camera* m_GamePlayCamera = nullptr;
    Camera* m_FXCamera = nullptr;
    PoolTemplates<GamePlayFXObject, GamePlayFXObject_Type> m_FXObjectList;
    FreeObjects<GamePlayFXObject, GamePlayFXObject_Type> m_FX_Unused;

private:
    /// Placed there when a place is given; otherwise where it last was.
    template <class T>
    static T* Placed(T* effect, std::optional<Vec3> worldpos);
    /// What a new clone learns: the service that it comes back to.
    auto Owned() {
        return [this](GamePlayFX& clone) { clone.m_Service = this; };
    }
    static Vec3 Mapped(Vec3 worldpos, const Camera* gameCamera, const Camera* fxCamera);
};

}  // namespace corvallen
