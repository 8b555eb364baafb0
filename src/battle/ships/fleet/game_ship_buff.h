#pragma once

#include <memory>

namespace corvallen {

enum class GameShipBuffType { ATTACK_DAMAGE_BUFF = 1, ATTACK_SPEED_BUFF, INVINCIBLE, HEAL, HEALTH_INCREASE };
enum class GameShipBuffRemainType { INSTANCE, TIME, INFINITE };

/// A passing or lasting change to a ship. Ships list buffs by reference: one buff may sit in the lists of several
/// ships, and whoever holds it sees its timer as the ships advance it.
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

using GameShipBuffPtr = std::shared_ptr<GameShipBuff>;

inline GameShipBuffPtr MakeBuff(GameShipBuffType type, GameShipBuffRemainType remainType, float value1 = 0,
                                float value2 = 0, float value3 = 0, float value4 = 0, float value5 = 0) {
    auto buff = std::make_shared<GameShipBuff>();
    buff->Init(type, remainType, value1, value2, value3, value4, value5);
    return buff;
}

/// Multiplies by the factor for the rest of the battle.
inline GameShipBuffPtr LastingBuff(GameShipBuffType type, float factor) {
    return MakeBuff(type, GameShipBuffRemainType::INFINITE, 1, factor);
}

inline GameShipBuffPtr Invincibility(float seconds) {
    return MakeBuff(GameShipBuffType::INVINCIBLE, GameShipBuffRemainType::TIME, seconds);
}

}  // namespace corvallen
