/*
 * Follows the detail panel from the choice of an opponent to the start of a battle. Pressing the
 * fight button charges the gold and saves, and the battle waits for that save; when it fails, the
 * gold comes back. The other tests put an opponent into the store first and then open the panel,
 * which draws both fleets from the data it finds there.
 */
#include "foundation/constant_codes.h"
#include "social/pvp/detail_panel.h"
#include "social/pvp/pvp_screen_test.h"

namespace corvallen {
namespace {

using namespace Constant;
using FightTest = PvpScreenTest;

TEST_F(FightTest, TheCostIsChargedOnceAndOnlyForABattleThatStarts) {
    const int cost = Balance().PVPPlayCost();
    // One coin short is the nearest case that must be refused.
    Player().SetGameCoin(cost - 1);
    Play("tap Opponent1/Fight\ntap Detail/Fight");
    EXPECT_EQ(Alert(), VX730_POPUP_RECHARGE_COIN);
    EXPECT_EQ(Player().GameCoin(), cost - 1);
    Play("key back\nsettle");

    // Gold for two battles makes a double charge visible: the two presses below must leave one
    // cost, not zero.
    Player().SetGameCoin(2 * cost);
    m_Network.Break("SaveUserData");
    Play("tap Detail/Fight\nsettle");
    Dismiss(VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
    EXPECT_EQ(Player().GameCoin(), 2 * cost);

    m_Network.Mend();
    // Direct calls let the second press arrive before the panel is covered, which a tap by the
    // driver could not do.
    for (int press = 0; press < 2; ++press) Screen().m_DetailUI->OnClickFightButton();
    EXPECT_THAT(Driver::WhyNotTappable("Bar/Home"), testing::HasSubstr("covered"));
    Play(fmt::format("await GameMain\nsaved GameCoin {}", cost));
}

TEST_F(FightTest, ASaveOutOfSequenceGivesTheGoldBackAndEndsTheGame) {
    const int gold = Player().GameCoin();
    Managers::DataStream()->SaveQuietly();
    Play("settle");
    // The quiet save has moved the server's sequence on, so a document that starts again from 0 is
    // behind the stored one and is rejected.
    Player().UpdateSequence = 0;
    Play("tap Opponent1/Fight\ntap Detail/Fight\nsettle");
    EXPECT_EQ(Alert(), VX730_POPUP_ERROR_USERSEQUENCE_ERROR);
    EXPECT_EQ(Player().GameCoin(), gold);
}

TEST_F(FightTest, EachFleetStandsInItsFormationAtItsOwnSpread) {
    UserInfoData opponent = Stranger(1);
    opponent.TacticIndex(4);
    // A 0 leaves its slot empty, so slots 2 and 4 are shown, with ships 7 and 3.
    opponent.SetSubShipIndexList({0, 7, 0, 3});
    Store().SetSelectPVPUserInfo(opponent);
    Player().SubShipEquipAvailableSlotCount = 4;
    Screen().ShowDetailUI();

    const auto expectFleet = [](const std::string& side, int tactic, float spread, std::array<bool, 4> shown) {
        const std::string fleet = "Detail/" + side + "/Sea/Fleet/";
        for (int slot = 1; slot <= 4; ++slot) {
            SCOPED_TRACE(fmt::format("{} {}", side, slot));
            const Node& escort = Part(fmt::format("{}Slot{}", fleet, slot));
            // Measured from the flagship and in world units, so that neither the panel's layout
            // nor its scale enters into the comparison. Hidden escorts must stand in their places
            // too.
            const Vec2 offset = Vec2(escort.LocalPosition() - Part(fleet + "Flagship").LocalPosition()) /
                                Screen().m_DetailUI->m_OppUI->m_ShipDisplayer->m_WorldUnit;
            EXPECT_LT(glm::distance(offset, Balance().GetSubShipTactic(tactic).ShipPos(slot) * spread / 10.0f), 1e-4f);
            EXPECT_EQ(escort.IsActiveSelf(), shown[slot - 1]);
        }
    };
    expectFleet("Player", 1, 0.65f, {true, true, false, false});
    expectFleet("Opponent", 4, 0.5f, {false, true, false, true});
    EXPECT_EQ(SpriteAt("Detail/Opponent/Sea/Fleet/Slot2"), "PlayerSubShip_7");
}

TEST_F(FightTest, TheCaptainsAndTheOpponentsShipsTakeTheirPicturesOwnSize) {
    UserInfoData opponent = Stranger(1);
    opponent.SetSubShipIndexList({7, 0, 0, 0});
    Store().SetSelectPVPUserInfo(opponent);
    const std::vector<std::string> sprites = {"Player/Captain", "Player/Sea/Fleet/Flagship", "Opponent/Captain",
                                              "Opponent/Sea/Fleet/Flagship", "Opponent/Sea/Fleet/Slot1"};
    // A size that no picture is expected to have shows up any sprite that the panel fails to
    // resize.
    for (const std::string& path : sprites) Part("Detail/" + path).Get<Sprite>()->SetSize({5, 5});
    Screen().ShowDetailUI();
    for (const std::string& path : sprites) {
        const Sprite& sprite = *Part("Detail/" + path).Get<Sprite>();
        EXPECT_EQ(sprite.Size(), sprite.NaturalSize()) << path;
    }
}

}  // namespace
}  // namespace corvallen
