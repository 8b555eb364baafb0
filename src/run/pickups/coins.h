#pragma once

#include "foundation/pools/qx_pool_objects.h"
#include "run/common/magnet_pull.h"
#include "run/patterns/pattern_object.h"
#include "run/state_routines.h"

namespace corvallen {

class CommonEffectObjectTwinkle;

enum class CoinObjectType { Coin_None, BigGold, Gold };
enum class CoinState { Idle, Ready, Clash, Gone };
/// Each value names the routine that runs it; nothing enters Ready.
inline constexpr std::array kCoinStateNames{"Idle", "Ready", "Clash", "Gone"};
constexpr std::string_view StateName(CoinState state) {
    return NameIn<CoinState::Gone>(kCoinStateNames, state);
}

/// A coin that waits in its pattern set. The magnet's field swaps it for a magnet coin, which flies to the submarine.
/// Nobody is told when it goes. This base never comes to life, and neither does a coin without a type.
class CoinBasePatternObject : public StateRoutines<CoinState, PatternObject> {
public:
    CoinBasePatternObject() : StateRoutines(_coinState) {}

    CoinObjectType _coinObjectType = CoinObjectType::Coin_None;
    CoinState _coinState = CoinState::Idle;

    /// The level of the last reset; nothing reads it.
    float _currentGameLevel = 0;

    /// It goes with the pick-up effect.
    virtual void CoinPatternObjectCrashAction() { SetState(CoinState::Clash); }
    void DestroyPatternObject(int destroyType) override;
    void StartPatternObject() override { AnimationPlay(); }
    void StopPatternObject() override { AnimationStop(); }

    void OnContactEnter(Collider& other) override;

private:
    void EnterState(CoinState state) override;
    void UpdateState(CoinState state) override;
    bool IsInert() const override { return _coinObjectType == CoinObjectType::Coin_None; }
};

class CoinSpritePatternObject : public CoinBasePatternObject {
public:
    void ResetPatternObject() override { Appear(); }
    void ResetPatternObject(float settingValue) override {
        _currentGameLevel = settingValue;
        Appear();
    }
    void ResetPatternObject(float settingValue, float /*weightLevel*/) override { ResetPatternObject(settingValue); }

protected:
    virtual void Appear() { StartState(CoinState::Idle); }
};

class CoinParticlePatternObject : public CoinSpritePatternObject {
public:
    /// May be null.
    CommonEffectObjectTwinkle* _commonEffectObjectTwinkle = nullptr;

private:
    void Appear() override;
};

/// A pooled coin on its flight to the magnet. It returns to the pool on arrival, without a report, and does not pause.
class CoinMagnetBaseObject : public StateRoutines<CoinState, QXPoolSpriteObject> {
public:
    CoinMagnetBaseObject() : StateRoutines(_coinState) {}

    CoinObjectType _coinObjectType = CoinObjectType::Coin_None;
    CoinState _coinState = CoinState::Idle;

    virtual void AnimationPlay() {}
    virtual void AnimationStop() {}
    virtual void AnimationPause() {}
    virtual void AnimationResume() {}
    using QXPoolSpriteObject::ResetSpriteObject;
    virtual void ResetSpriteObject(Vec3 createPosition, Node* submarineTransform);
    /// It goes with the pick-up effect.
    virtual void CoinMagnetObjectCrashAction() { SetState(CoinState::Clash); }
    void DestroySpriteObject(int destroyType) override;

private:
    void EnterState(CoinState state) override;
    void UpdateState(CoinState state) override;
    bool IsInert() const override { return _coinObjectType == CoinObjectType::Coin_None; }

    /// Where it flies.
    Handle<Node> _submarineTransform;
    MagnetPull m_Pull;
};

class CoinMagnetSpriteObject : public CoinMagnetBaseObject {};

class CoinMagnetParticleObject : public CoinMagnetBaseObject {
public:
    /// May be null.
    CommonEffectObjectTwinkle* _commonEffectObjectTwinkle = nullptr;

    using CoinMagnetBaseObject::ResetSpriteObject;
    void ResetSpriteObject(Vec3 createPosition, Node* submarineTransform) override;
};

}  // namespace corvallen
