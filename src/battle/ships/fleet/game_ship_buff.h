#pragma once

namespace corvallen {

enum class GameShipBuffType { ATTACK_DAMAGE_BUFF = 1, ATTACK_SPEED_BUFF, INVINCIBLE, HEAL, HEALTH_INCREASE };
enum class GameShipBuffRemainType { INSTANCE, TIME, INFINITE };

/// A passing or lasting change to a ship. A ship keeps a copy of its own, so one buff may be given to several.
struct GameShipBuff {
    GameShipBuffType BuffType{};
    GameShipBuffRemainType BuffRemainType{};
    /// The seconds that a `TIME` buff lasts; the amount of an `INSTANCE` heal.
    float Value1 = 0;
    /// The factor of the kinds that multiply.
    float Value2 = 0;
    float Value3 = 0, Value4 = 0, Value5 = 0;
    float m_EffectTimer = 0;

    void Init(GameShipBuffType type, GameShipBuffRemainType remainType, float value1, float value2 = 0,
              float value3 = 0, float value4 = 0, float value5 = 0) {
        *this = {type, remainType, value1, value2, value3, value4, value5};
    }
    void Process(float dt) {
        if (BuffRemainType == GameShipBuffRemainType::TIME) m_EffectTimer += dt;
    }
    bool IsDone() const { return BuffRemainType == GameShipBuffRemainType::TIME && m_EffectTimer > Value1; }
};

/// Multiplies by the factor for the rest of the battle.
constexpr GameShipBuff LastingBuff(GameShipBuffType type, float factor) {
    return {type, GameShipBuffRemainType::INFINITE, 1, factor};
}

constexpr GameShipBuff Invincibility(float seconds) {
    return {GameShipBuffType::INVINCIBLE, GameShipBuffRemainType::TIME, seconds};
}

}  // namespace corvallen
