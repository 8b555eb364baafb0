#include <fmt/format.h>

#include "run/common/sprite_play.h"
#include "run/submarine/submarine.h"
#include "run/weapons/subweapon_object.h"

namespace corvallen {
namespace {

// The booster shape lies this far from the left edge, and changes a little behind that.
constexpr float kBoosterInset = 1;
constexpr Vec3 kChangingOffset{-0.4f, 0, 0};
constexpr float kBoosterBodyDepth = -1;

constexpr const char* kNormalToBooster[] = {
    Submarine::AnimSprxName_SubMarine_NormalToBooster_0, Submarine::AnimSprxName_SubMarine_NormalToBooster_1,
    Submarine::AnimSprxName_SubMarine_NormalToBooster_2, Submarine::AnimSprxName_SubMarine_NormalToBooster_3};
constexpr const char* kBoosterToNormal[] = {
    Submarine::AnimSprxName_SubMarine_BoosterToNormal_0, Submarine::AnimSprxName_SubMarine_BoosterToNormal_1,
    Submarine::AnimSprxName_SubMarine_BoosterToNormal_2, Submarine::AnimSprxName_SubMarine_BoosterToNormal_3};

/// Submarines 1 to 3 have their own entry; any other number takes the first.
const char* ClipFor(const char* const (&table)[4], int submarineNum) {
    return table[submarineNum >= 1 && submarineNum <= 3 ? submarineNum : 0];
}

}  // namespace

void Submarine::BoosterMode_Ready() {
    if (boolBoosterWork) return;
    setSubWeapon_Hide();
    tkAnimBooster = _submarineBody->Animator();
}

void Submarine::AnimSprx_SubMarine_NormalToBooster() {
    if (boolBoosterWork) return;
    fltTemp = -screenSizeWidth / 2 + kBoosterInset;
    v3Original = Position();
    boolBoosterWork = true;
    ChangeShape(ClipFor(kNormalToBooster, SubmarineNum()), &Submarine::AnimSprx_DG_SubMarine_Booster,
                m_BoosterColliderSize);
}

void Submarine::AnimSprx_SubMarine_BoosterToNormal() {
    if (!boolBoosterWork) return;
    boolBoosterWork = false;
    ChangeShape(ClipFor(kBoosterToNormal, SubmarineNum()), &Submarine::AnimSprx_DG_SubMarine_Normal,
                m_NormalColliderSize);
}

void Submarine::AnimSprx_SubMarine_Normal() {
    if (boolBoosterWork) AnimSprx_DG_SubMarine_Normal();
}

// The flag is set before the clip starts, and a body without an animator changes shape at once: its completion then
// runs inside this call, and must find the flag as the finished change leaves it.
void Submarine::ChangeShape(std::string_view clip, void (Submarine::*completed)(), Vec3 colliderSize) {
    MovePosition_Submarine_Change();
    SpriteAnimator* animator = ShapeAnimator();
    if (animator) {
        strAnimName = clip;
        PlayClip(animator, clip, {*this, completed});
    }
    _submarineBody->SetCollider(colliderSize);
    if (!animator) (this->*completed)();
}

/// The animator that `BoosterMode_Ready` took, or the body's when the change was not readied.
SpriteAnimator* Submarine::ShapeAnimator() const {
    return tkAnimBooster ? tkAnimBooster : _submarineBody->Animator();
}

void Submarine::AnimSprx_DG_SubMarine_Booster() {
    MovePosition_Submarine_Booster();
    strAnimName = fmt::format("Marine_Booster_{}", SubmarineNum());
    PlayClip(ShapeAnimator(), strAnimName);
}

void Submarine::AnimSprx_DG_SubMarine_Normal() {
    setSubWeapon_Show();
    MovePosition_Submarine_Normal();
    strAnimName = fmt::format("Marine{}-1", SubmarineNum());
    PlayClip(ShapeAnimator(), strAnimName);
    boolBoosterWork = false;
}

void Submarine::MovePosition_Submarine_Change() {
    SetPosition({fltTemp + kChangingOffset.x, v3Original.y, v3Original.z});
}

void Submarine::MovePosition_Submarine_Booster() {
    PlaceWithBody({fltTemp, v3Original.y, v3Original.z}, kBoosterBodyDepth);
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
    if (SubWeapon1Num() > 0 && _gameSubweapon1) armed.push_back(_gameSubweapon1);
    if (SubWeapon2Num() > 0 && _gameSubweapon2) armed.push_back(_gameSubweapon2);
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
