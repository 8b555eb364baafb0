#include <fmt/format.h>

#include "run/common/run_screen.h"
#include "run/common/sprite_play.h"
#include "run/submarine/submarine.h"
#include "run/weapons/subweapon_object.h"

namespace corvallen {
namespace {

// The booster shape lies this far from the left edge, and changes a little behind that.
constexpr float kBoosterInset = 1;
constexpr Vec3 kChangingOffset{-0.4f, 0, 0};
constexpr float kBoosterBodyDepth = -1;

}  // namespace

void Submarine::BoosterMode_Ready() {
    if (!boolBoosterWork) setSubWeapon_Hide();
}

void Submarine::AnimSprx_SubMarine_NormalToBooster() {
    if (std::exchange(boolBoosterWork, true)) return;
    v3Original = Position();
    m_BoosterPlace = {-ViewSize().x / 2 + kBoosterInset, v3Original.y, v3Original.z};
    ChangeShape("Marine_NormalToBooster_0", &Submarine::AnimSprx_DG_SubMarine_Booster, m_BoosterColliderSize);
}

void Submarine::AnimSprx_SubMarine_BoosterToNormal() {
    if (!std::exchange(boolBoosterWork, false)) return;
    ChangeShape("Marine_BoosterToNormal_0", &Submarine::AnimSprx_DG_SubMarine_Normal, m_NormalColliderSize);
}

void Submarine::AnimSprx_SubMarine_Normal() {
    if (boolBoosterWork) AnimSprx_DG_SubMarine_Normal();
}

void Submarine::ChangeShape(std::string_view clip, void (Submarine::*completed)(), Vec3 colliderSize) {
    MovePosition_Submarine_Change();
    _submarineBody->SetCollider(colliderSize);
    if (!_submarineBody->Animator()) return (this->*completed)();
    PlayClip(_submarineBody->Animator(), clip, {*this, completed});
}

void Submarine::AnimSprx_DG_SubMarine_Booster() {
    MovePosition_Submarine_Booster();
    PlayClip(_submarineBody->Animator(), fmt::format("Marine_Booster_{}", SubmarineNum));
}

void Submarine::AnimSprx_DG_SubMarine_Normal() {
    setSubWeapon_Show();
    MovePosition_Submarine_Normal();
    PlayClip(_submarineBody->Animator(), fmt::format("Marine{}-1", SubmarineNum));
    boolBoosterWork = false;
}

void Submarine::MovePosition_Submarine_Change() {
    SetPosition(m_BoosterPlace + kChangingOffset);
}

void Submarine::MovePosition_Submarine_Booster() {
    PlaceWithBody(m_BoosterPlace, kBoosterBodyDepth);
}

void Submarine::MovePosition_Submarine_Normal() {
    PlaceWithBody(v3Original, 0);
}

void Submarine::PlaceWithBody(Vec3 place, float bodyDepth) {
    SetPosition(place);
    _submarineBody->SetPosition({place.x, place.y, bodyDepth});
}

std::vector<SubweaponObject*> Submarine::ArmedSubweapons() const {
    std::vector<SubweaponObject*> armed;
    if (SubWeapon1Num > 0 && _gameSubweapon1) armed.push_back(_gameSubweapon1);
    if (SubWeapon2Num > 0 && _gameSubweapon2) armed.push_back(_gameSubweapon2);
    return armed;
}

void Submarine::setSubWeapon_Hide() {
    for (SubweaponObject* subweapon : ArmedSubweapons()) subweapon->setSubWeaponActive_False();
}

void Submarine::setSubWeapon_Show() {
    for (SubweaponObject* subweapon : ArmedSubweapons()) {
        subweapon->setSubWeaponActive_True();
        subweapon->Initialize();
        subweapon->SetSubweaponStatePlayAndAttack();
    }
}

}  // namespace corvallen
