#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"

namespace corvallen {

class Picture;
class PictureView;

/// Builds the sprite names that depend on a number or a code, and fetches remote pictures, one at a time and each only
/// once in its scene. The names need no instance.
class ImageResourceManager : public Component, public SceneSingleton<ImageResourceManager> {
public:
    /// The target keeps what it shows when the address is not http or https, or does not yield a picture.
    void AddQueue(std::string url, PictureView* target);
    /// The address is not needed.
    static void SetImage(std::string_view url, PictureView* target, std::shared_ptr<Picture> picture);

    static std::string GetMainUIShipImageName(int index) { return Numbered("playership_", index); }
    static std::string GetMainUISubShipImageName(int index) { return Numbered("PlayerSubShip_", index); }
    static std::string GetMainUICharacterImageName(int index) { return Numbered("Character_", index); }
    static std::string GetMainUICharacterAbilityImageName(int index) {
        return Numbered("character_ability_mark_", index);
    }
    static std::string GetMainUIShopCoinImageName(int index) { return Numbered("storeui_yopmoney_", index); }
    static std::string GetMainUIShopGoldImageName(int index) { return Numbered("storeui_gold_", index); }
    static std::string GetCutInFX_GOImageName(int character) { return Numbered("cutin_go_", character); }
    static std::string GetCutInFX_SkillImageName(int character) { return Numbered("cutin_skill_", character); }
    static std::string GetCutInFX_EnemyIncomingImageName() { return "cutin_enemy"; }
    static std::string GetTacticFXImageName(int index) { return Numbered("FX_Tactic_", index); }
    static std::string GetWorldRankingRankImage(int rank) { return Numbered("rank_medal_", rank); }
    static std::string GetPVPRankImage(int rank) { return Numbered("pvp_rank_medal_", rank); }
    static std::string GetWorldRankingCharacterImage(std::string_view character);
    static std::string GetFlagSpriteName(std::string_view countryCode);
    static std::string GetAttendDayImageName(int day) { return Numbered("Day_", day); }
    static std::string GetAttendPresentImageName(int itemCode) { return Numbered("attend_reward_", itemCode); }
    static std::string GetRandomLoadingTipSpriteName();
    static std::string GetTopBG(int /*panel*/) { return "main_top_bottom_bg"; }
    static std::string GetPVPCharacterImageName(int index) { return Numbered("pvp_info_char", index); }
    static std::string GetPVPRankRewardImage(int type) { return Numbered("pvp_rank_reward_", type); }
    static std::string GetGamePlayMineSpriteName(int teamIndex);

    void OnCreate() override;

private:
    static std::string Numbered(std::string_view stem, int number);
    Routine ServeQueue();
    Routine Serve(std::string url, Handle<PictureView> target);

    std::map<std::string, std::shared_ptr<Picture>> m_ImageDictionary;
    /// The addresses to fetch, and the target of each, in the same order.
    std::deque<std::string> m_StringUrlQueue;
    std::deque<Handle<PictureView>> m_ObjectQueue;
};

}  // namespace corvallen
