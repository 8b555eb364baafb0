#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// A flagship at one level. Levels count from 1; a level that does not exist reads as ShipIndex 0.
struct ShipStatInfo {
    Scrambled<int> ShipIndex;
    Scrambled<int> ShipLevel;
    Scrambled<int> ValueType;  // Currency of Cost: 1 gold, 2 crystals.
    Scrambled<int> Cost;       // The price of reaching this level; at level 1, of the ship.
    Scrambled<float> Health;
    Scrambled<float> MaxMoveSpeed;
    Scrambled<float> MoveForce;
    Scrambled<float> MaxRotationSpeed;
    Scrambled<int> AttackType;
    Scrambled<float> AttackGaugeSpeed;  // Gained per second; the ship fires at AttackMaxGauge.
    Scrambled<float> AttackMaxGauge;
    Scrambled<float> BulletDamage;
    Scrambled<float> BulletPushForce;
    Scrambled<float> BulletSpeed;
    Scrambled<float> PushDamage, PushForce;                     // Of ramming.
    Scrambled<float> AttackGrade, DefenseGrade, MovementGrade;  // Bars out of 100 on the ship screen.

    CORVALLEN_RECORD(ShipIndex, ShipLevel, ValueType, Cost, Health, MaxMoveSpeed, MoveForce, MaxRotationSpeed,
                     AttackType, AttackGaugeSpeed, AttackMaxGauge, BulletDamage, BulletPushForce, BulletSpeed,
                     PushDamage, PushForce, AttackGrade, DefenseGrade, MovementGrade)
};

/// An escort at one level; levels and prices work as a flagship's do.
struct SubShipStatInfo {
    Scrambled<int> ShipIndex;
    Scrambled<int> ShipLevel;
    Scrambled<int> ValueType;
    Scrambled<int> Cost;
    Scrambled<float> Health;
    Scrambled<float> MaxMoveSpeed;
    Scrambled<float> MoveForce;
    Scrambled<float> MaxRotationSpeed;
    Scrambled<float> SpecialGaugeSpeed;  // Gained per second; the escort acts at SpecialGaugeMax.
    Scrambled<float> SpecialGaugeMax;
    Scrambled<float> SpecialEffectValue;   // Damage, or the amount healed.
    Scrambled<float> SpecialEffectValue2;  // Reach, and the speed of a shot.
    Scrambled<float> SpecialEffectValue3;  // Push of a shot.
    Scrambled<float> SpecialEffectValue4;  // The stage item that a supply ship drops.
    Scrambled<float> SpecialEffectValue5;
    Scrambled<float> PushDamage;
    Scrambled<float> PushForce;
    Scrambled<float> AttackGrade;
    Scrambled<float> DefenseGrade;
    Scrambled<float> MovementGrade;

    CORVALLEN_RECORD(ShipIndex, ShipLevel, ValueType, Cost, Health, MaxMoveSpeed, MoveForce, MaxRotationSpeed,
                     SpecialGaugeSpeed, SpecialGaugeMax, SpecialEffectValue, SpecialEffectValue2, SpecialEffectValue3,
                     SpecialEffectValue4, SpecialEffectValue5, PushDamage, PushForce, AttackGrade, DefenseGrade,
                     MovementGrade)
};

/// A flagship's place on the ship screen and its texts. Screens show the text table's entries, not the strings here,
/// which stay absent, not empty, when the document leaves them out.
struct ShipDescriptionInfo {
    Scrambled<int> ShipIndex;
    Scrambled<int> ShipDisplayIndex;
    std::optional<std::string> ShipName;
    Scrambled<int> ShipNameTextIndex;
    std::optional<std::string> ShipDescription;
    Scrambled<int> ShipDescriptionTextIndex;
    std::optional<std::string> ShipSpecialDescription;
    Scrambled<int> ShipSpecialDescriptionTextIndex;

    CORVALLEN_RECORD(ShipIndex, ShipDisplayIndex, ShipName, ShipNameTextIndex, ShipDescription,
                     ShipDescriptionTextIndex, ShipSpecialDescription, ShipSpecialDescriptionTextIndex)
};

/// An escort's grade in the draw, and its texts.
struct SubShipDescriptionInfo {
    Scrambled<int> ShipIndex;
    Scrambled<int> Grade;
    Scrambled<int> ShipNameTextIndex;
    Scrambled<int> ShipDescriptionTextIndex;
    Scrambled<int> ShipSpecialDescriptionTextIndex;
    std::optional<std::string> ShipName;
    std::optional<std::string> ShipDescription;
    std::optional<std::string> ShipSpecialDescription;

    CORVALLEN_RECORD(ShipIndex, Grade, ShipNameTextIndex, ShipDescriptionTextIndex, ShipSpecialDescriptionTextIndex,
                     ShipName, ShipDescription, ShipSpecialDescription)
};

/// A formation: where the four escort slots lie in the flagship's own frame.
struct SubShipTacTic {
    Scrambled<int> Index;
    Scrambled<int> TacticNameTextIndex;
    std::optional<std::string> TacticName;
    Scrambled<float> ShipPosX1, ShipPosY1;
    Scrambled<float> ShipPosX2, ShipPosY2;
    Scrambled<float> ShipPosX3, ShipPosY3;
    Scrambled<float> ShipPosX4, ShipPosY4;

    /// The offset of slot 1 to 4; any other slot lies on the flagship.
    glm::vec2 ShipPos(int slot) const;

    CORVALLEN_RECORD(Index, TacticNameTextIndex, TacticName, ShipPosX1, ShipPosY1, ShipPosX2, ShipPosY2, ShipPosX3,
                     ShipPosY3, ShipPosX4, ShipPosY4)
};

/// A kind of escort draw: 1 is the normal one, 2 the premium one. GradeRatioList weighs GradeList entry for entry.
class SubShipGachaData {
public:
    Scrambled<int> Index;
    Scrambled<int> CostType;  // 1 gold, 2 crystals.
    Scrambled<int> CostValue;

    /// Each read restores a new list, which the caller may change freely; unset, the list holds one 0.
    std::vector<int> GradeList() const { return Restore(m_GradeList); }
    void GradeList(const std::vector<int>& grades) { m_GradeList = Scramble(grades); }
    std::vector<float> GradeRatioList() const { return Restore(m_GradeRatioList); }
    void GradeRatioList(const std::vector<float>& ratios) { m_GradeRatioList = Scramble(ratios); }

    void Members(auto& visit) {
        visit("Index", Index);
        visit("CostType", CostType);
        visit("CostValue", CostValue);
        visit("GradeList", m_GradeList);
        visit("GradeRatioList", m_GradeRatioList);
    }

private:
    template <class T>
    static std::vector<T> Restore(const std::vector<Scrambled<T>>& held) {
        std::vector<T> plain;
        for (const Scrambled<T>& value : held) plain.push_back(value);
        return plain;
    }
    template <class T>
    static std::vector<Scrambled<T>> Scramble(const std::vector<T>& plain) {
        std::vector<Scrambled<T>> held(plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) held[i] = plain[i];
        return held;
    }

    // Each element is held scrambled.
    std::vector<Scrambled<int>> m_GradeList{Scrambled<int>{0}};
    std::vector<Scrambled<float>> m_GradeRatioList{Scrambled<float>{0}};
};

}  // namespace corvallen
