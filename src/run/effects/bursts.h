#pragma once

#include "run/effects/burst_cells.h"
#include "run/effects/one_shot_effect.h"

// The kinds of one-shot effect.
namespace corvallen {

class EnemyObject;

/// A burst of one kind of cell.
template <class Cell>
class CellBurst : public OneShotEffect {
public:
    Template<Cell> _cellGameObject;
    int _cellObjectCreateNumber = 1;
    /// The copies made, in order.
    CellList _cellGameObjectList;

protected:
    void MakeCells() override { _cellGameObjectList = AddCells(_cellGameObject, _cellObjectCreateNumber); }
};

/// Bubbles, ahead of whatever the base adds.
template <class Bubble, class Base = OneShotEffect>
class BubbleBurst : public Base {
public:
    Template<Bubble> _cellBubbleGameObject;
    int _cellBubbleObjectCreateNumber = 1;
    CellList _cellBubbleGameObjectList;

protected:
    void MakeCells() override {
        _cellBubbleGameObjectList = this->AddCells(_cellBubbleGameObject, _cellBubbleObjectCreateNumber);
        Base::MakeCells();
    }
};

/// A flash with a splash in front of it.
template <class Flash, class Splash>
class Blast : public OneShotEffect {
public:
    Template<Flash> _baseGameObject;
    Template<Splash> _splashGameObject;

protected:
    void MakeCells() override {
        constexpr float kSplashLift = 0.01f;
        m_Flash = FirstOf<Flash>(AddCells(_baseGameObject));
        m_Splash = FirstOf<Splash>(AddCells(_splashGameObject, 1, kSplashLift));
    }

    template <class Cell>
    static Cell* FirstOf(const CellList& cells) {
        return cells.empty() ? nullptr : static_cast<Cell*>(cells.front());
    }

    /// The one copy of each; null without a template.
    Flash* m_Flash = nullptr;
    Splash* m_Splash = nullptr;
};

class BulletEffectObjectNormalType : public CellBurst<BulletEffectExplosionCellSpriteObject> {};
class SubweaponBulletEffectObjectNormalType : public CellBurst<BulletEffectExplosionCellSpriteObject> {};
class SubweaponDeadEffectObject : public CellBurst<SubweaponEffectExplosionCellSpriteObject> {};
class SubmarineGetItemEffectObject : public CellBurst<SubmarineEtcEffectExplosionCellSpriteObject> {};
class SubmarineShieldOffEffectObject : public BubbleBurst<SubmarineEtcEffectBubbleCellSpriteObject> {};

using SubmarineBurst =
    BubbleBurst<SubmarineEtcEffectBubbleCellSpriteObject, CellBurst<SubmarineEtcEffectExplosionCellSpriteObject>>;

class SubmarineEtcBoosterEffectObject : public SubmarineBurst {};

class SubmarineEtcDeadEffectObject : public SubmarineBurst {
public:
    Template<SubmarineEtcEffectExplosionCellSpriteObject> _cellFireGameObject;
    int _cellFireObjectCreateNumber = 1;
    CellList _cellFireGameObjectList;

protected:
    void MakeCells() override;
};

class EnemyDeadEffectObject
    : public BubbleBurst<EnemyEffectBubbleCellSpriteObject, CellBurst<EnemyEffectExplosionCellSpriteObject>> {};

class EnemyExplosionEffectObject
    : public Blast<EnemyEffectExplosionBaseSpriteObject, EnemyEffectExplosionSplashSpriteObject> {
public:
    EnemyEffectExplosionBaseSpriteObject* _enemyEffectExplosionBaseSpriteObject = nullptr;
    EnemyEffectExplosionSplashSpriteObject* _enemyEffectExplosionSplashSpriteObject = nullptr;

protected:
    void MakeCells() override;
};

class EnemyMineDeadEffectObject : public CellBurst<EnemyEffectExplosionCellSpriteObject> {
public:
    Template<EnemyEffectExplosionBaseSpriteObject> _baseGameObject;
    EnemyEffectExplosionBaseSpriteObject* _enemyEffectExplosionBaseSpriteObject = nullptr;

protected:
    void MakeCells() override;
};

/// The blast of an explosive bullet. Its node carries a collider tagged "BULLET_SPREAD"; every enemy that meets it
/// takes the whole damage.
class BulletEffectObjectExplosionType
    : public Blast<BulletEffectExplosionBaseSpriteObject, BulletEffectExplosionSplashSpriteObject> {
public:
    /// Without a damage it keeps the last one.
    using OneShotEffect::ResetEffectObject;
    virtual void ResetEffectObject(Vec3 createPosition, float bulletExplosionDamage);
    float CrashActionAndReturnDamage() const { return _bulletExplosionDamage; }
    float CrashActionAndReturnDamage(const EnemyObject& /*enemyObject*/) const { return _bulletExplosionDamage; }

    BulletEffectExplosionBaseSpriteObject* _bulletEffectExplosionBaseSpriteObject = nullptr;
    BulletEffectExplosionSplashSpriteObject* _bulletEffectExplosionSplashSpriteObject = nullptr;

protected:
    void MakeCells() override;

private:
    float _bulletExplosionDamage = 0;
};

/// The flash where the laser touches a target. It lasts as long as its clip.
class SpecialAttackLaserEffectObject : public OneShotEffect {
public:
    SpriteAnimator* m_SpriteAnimation = nullptr;

    void StartAction() override;

private:
    bool IsOver(float elapsed) const override;
};

/// The charging before a booster. It has no lifetime: it keeps launching its cells until its owner hands it back.
class SubmarineStartBoosterReadyEffectObject : public OneShotEffect {
public:
    Template<SubmarineEtcEffectGatherBaseSpriteObject> _baseGameObject;
    int _baseObjectCreateNumber = 1;
    Template<SubmarineEtcEffectGatherCellSpriteObject> _cellGameObject;
    int _cellObjectCreateNumber = 1;

    /// Cells in flight vanish; the next ones have that colour, or white.
    void ResetEffectObject(Vec3 createPosition, Color color);
    void ResetEffectObject() override {}
    void ResetEffectObject(Vec3 createPosition) override { ResetEffectObject(createPosition, kWhite); }
    /// Stays in front of that node from now on.
    void ResetEffectObject(Node& followed, Color color);
    void StartAction() override;
    /// Unlike a burst it stops launching itself, even when no pool takes it back.
    void DestroySpriteObject(int destroyType) override;

protected:
    void MakeCells() override;

private:
    void FreeAllInColor(Color color);
    void LaunchIfDue(const CellList& cells, float& timer, float interval);
    Routine EffectStart();

    CellList _baseGameObjectList;
    CellList _cellGameObjectList;
    Handle<Node> m_FollowTransform;
};

}  // namespace corvallen
