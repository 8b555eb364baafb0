#pragma once

#include <string_view>
#include <vector>

#include "battle/free_list.h"

namespace corvallen {

class GamePlayFXManager;
class Label;
class ParticleSystem;
class SpriteAnimator;

enum class GamePlayExplosionFX_Type { Explosion1, Explosion2, Explosion3 };
enum class GamePlayAttackFX_Type { FX_Attack_Miss, FX_Attack_Smoke, FX_Boss_Shoot, FX_Player_Shoot, FX_Attack_Target };
enum class GamePlayParticleFX_Type { HEAL_FX, SHOUT_FX, INVINCIBLE_FX, ARROW_HIT_FX, ARROW_MISS_FX };
enum class GamePlayFXObject_Type { GAIN_ATTACK = 1, GAIN_HEALTH, GAIN_COIN, GAIN_GOLD };

/// A type's clip has the type's own name.
std::string_view ClipName(GamePlayExplosionFX_Type type);
std::string_view ClipName(GamePlayAttackFX_Type type);

/// A short effect of the battle. Once started it plays to its end and hands itself back to its service; one that was
/// never started stays until its holder calls `Done`.
class GamePlayFX : public Reusable {
public:
    /// Takes x and y; the depth is the kind's own.
    void SetPosition(Vec3 worldpos) { Component::SetPosition({worldpos.x, worldpos.y, m_Depth}); }
    /// Plays the effect, which must be shown. Its first step runs at once.
    void StartAnimation();
    /// Hands the object back. A second call does nothing.
    virtual void Done() = 0;

    void OnFrame() override;
    void OnHide() override { m_Running = false; }

protected:
    explicit GamePlayFX(float depth) : m_Depth(depth) {}

    virtual void Begin() {}
    /// One frame of the effect; false once it is over.
    virtual bool Advance() = 0;

    GamePlayFXManager* m_Service = nullptr;

private:
    friend class GamePlayFXManager;

    float m_Depth;
    bool m_Running = false;
    std::uint64_t m_StartFrame = 0;
};

/// A blast: a sprite clip, and the particles that its template gives that type.
class GamePlayExplosionFX final : public GamePlayFX {
public:
    struct Debris {
        GamePlayExplosionFX_Type type;
        ParticleSystem* particles;
    };

    GamePlayExplosionFX();
    void Play(GamePlayExplosionFX_Type type);
    void Done() override;

    SpriteAnimator* m_AnimatedSprite = nullptr;
    std::vector<Debris> m_Debris;
    GamePlayExplosionFX_Type m_ExplosionType{};

private:
    void Begin() override;
    bool Advance() override;
};

/// A muzzle flash, a puff of smoke, a splash or a target marker: one sprite clip.
class GamePlayAttackFX final : public GamePlayFX {
public:
    GamePlayAttackFX();
    /// Starts the clip only: the object stays until `Done`.
    void Init(GamePlayAttackFX_Type type);
    void Play(GamePlayAttackFX_Type type);
    void Done() override;

    SpriteAnimator* m_AnimatedSprite = nullptr;
    GamePlayAttackFX_Type m_ExplosionType{};

private:
    bool Advance() override;
};

/// A group of particle systems; it is over when none of them plays.
class GamePlayParticleFX final : public GamePlayFX {
public:
    GamePlayParticleFX();
    void Play() { StartAnimation(); }
    void Done() override;

    GamePlayParticleFX_Type m_Type{};
    std::vector<ParticleSystem*> m_ParticleSystemList;

private:
    void Begin() override;
    bool Advance() override;
};

/// An effect that rises for one second.
class GamePlayRisingFX : public GamePlayFX {
protected:
    using GamePlayFX::GamePlayFX;

    void Begin() override { m_Timer = 0; }
    bool Advance() override;
    /// From 1 down to 0 or just below.
    float LifeLeft() const;

private:
    float m_Timer = 0;
};

/// A floating number that fades as it rises.
class GamePlayFontFX final : public GamePlayRisingFX {
public:
    GamePlayFontFX();
    void Init(Color color, Vec3 startposition, std::string_view value);
    void Play(Color color, Vec3 startposition, std::string_view value);
    void Done() override;

    Label* m_TextMesh = nullptr;

private:
    bool Advance() override;
};

/// The icon of something gained.
class GamePlayFXObject final : public GamePlayRisingFX {
public:
    GamePlayFXObject();
    /// Nothing to prepare: the icon is the template's.
    void Init() {}
    void Play(Vec3 startposition);
    void Done() override;

    GamePlayFXObject_Type m_Type{};
};

}  // namespace corvallen
