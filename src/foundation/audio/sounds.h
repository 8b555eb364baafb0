#pragma once

#include <string_view>

namespace corvallen {

enum class BGM_SOUND { BGM_Title, BGM_Main, BGM_GAMEPLAY1, BGM_GAMEPLAY2, BGM_Intro };

enum class FX_SOUND {
    FX_Button_Common,
    FX_Button_GameReady,
    FX_Button_GameStart,
    FX_Button_Purchase,
    FX_Etc_Gain,
    FX_Etc_Alert,
    FX_Item_Select,
    FX_Submarine_Select,
    FX_Submarine_Damaged,
    FX_Submarine_Dead,
    FX_Submarine_Item_Booster,
    FX_Submarine_Item_DoubleScore,
    FX_Submarine_Item_Magnet,
    FX_Submarine_Item_PowerShot,
    FX_Use_Item_Brake,
    FX_Use_Item_EMP,
    FX_Gain_Gold,
    FX_Gain_Item,
    FX_Enemy_Damaged,
    FX_Enemy_Dead,
    FX_Boss_Alert,
    FX_Boss_PartsBroken,
    FX_Boss_Dead,
    FX_Boss_LaserReady,
    FX_Boss_Laser,
    FX_Boss_Missile,
    FX_Energy_Heal,
    FX_Explosion,
    FX_Laser,
    FX_LuckyPresent_Open,
    FX_Boss_Dragon,
    FX_BULLET_SHOOT_PLAYER,
    FX_BULLET_SHOOT_ENEMY,
    FX_BULLET_HIT_SOUND,
    FX_ARROW_SHOOT,
    FX_ARROW_HIT,
    FX_START_GAME,
    FX_BULLET_SHOOT_GUN,
    // Given by the battle's scene to its banners and warnings.
    FX_Banner_Win,
    FX_Banner_Lose,
    FX_Return_Warning,
};

/// The name of the id's clip, which is the id's own; empty for a value that is no id.
std::string_view ClipName(BGM_SOUND sound);
std::string_view ClipName(FX_SOUND sound);

}  // namespace corvallen
