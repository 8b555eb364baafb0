#include "social/ranking/world_ranking_ui.h"

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/user_data_manager.h"
#include "online/ranking/world_rank_manager.h"

namespace corvallen {
namespace {

using namespace Constant;
using Images = ImageResourceManager;

constexpr int kTextStageName = 309;
constexpr int kLastMedalRank = 3;

const std::vector<WorldRankData>& Places() {
    return WorldRankManager::Instance()->m_WorldRankingData;
}

}  // namespace

void WorldRankUIObject::Init(const WorldRankData& place, bool isMine) {
    const int stage = Managers::GameBalanceData()->GetStageData(place.UserStage).Index;
    m_MyFrameSprite->SetActive(isMine);
    ShowRank(place.UserRank);
    m_NameLabel->SetText(place.UserNickName);
    m_ScoreLabel->SetText(COLOR_RANKING_INFOLABEL + GroupedOrZero(place.UserScore));
    m_StageNameLabel->SetText(COLOR_RANKING_INFOLABEL + Text(kTextStageName, stage));
    m_CharacterSprite->SetSpriteIfKnown(Images::GetWorldRankingCharacterImage(place.UserCharacter));
    m_FlagSprite->SetSpriteIfKnown(Images::GetFlagSpriteName(place.Country));
}

void WorldRankUIObject::ShowRank(int rank) {
    // Rank 0, no place at all, has a medal of its own.
    const bool medal = rank >= 0 && rank <= kLastMedalRank;
    m_RankSprite->SetActive(medal);
    m_RankLabel->SetActive(!medal);
    if (medal) return m_RankSprite->SetSprite(Images::GetWorldRankingRankImage(rank));
    m_RankLabel->SetText(COLOR_RANKING_RANKNUMB + (rank < 0 ? "999+" : std::to_string(rank)));
}

void WorldRankingUI::OnCreate() {
    for (int count = 0; count < RankMaxPeoplePerPage; ++count) {
        WorldRankUIObject& row = Instantiate(m_WorldRankUIObject, m_Grid->GetNode());
        row.SetActive(false);
        m_WorldRankUIObjectList.push_back(&row);
    }
    m_PrevButton->SetActive(false);
    m_NextButton->SetActive(false);
}

void WorldRankingUI::ShowUI() {
    SetActive(true);
    m_LoadingSprite->SetActive(false);
    WorldRankManager::Instance()->SaveWorldRankingEvent.Set(*this, &WorldRankingUI::delegateSaveWorldRanking);
    WorldRankManager::Instance()->SaveWorldRanking();
}

void WorldRankingUI::delegateSaveWorldRanking() {
    WorldRankManager::Instance()->GetWorldRankingEvent.Set(*this, &WorldRankingUI::GetWorldRankData);
    WorldRankManager::Instance()->GetWorldRanking(Managers::UserData()->UserID);
    m_LoadingSprite->SetActive(true);
}

void WorldRankingUI::GetWorldRankData(int result) {
    m_LoadingSprite->SetActive(false);
    if (result == NETWORK_RESULTCODE_OK) ShowPage(0);
}

void WorldRankingUI::ShowPage(int page) {
    RankCurPage = page;
    m_PrevButton->SetActive(page > 0);
    m_NextButton->SetActive(HasNextPage());

    int index = page * RankMaxPeoplePerPage;
    for (WorldRankUIObject* row : m_WorldRankUIObjectList) {
        row->SetActive(index < std::ssize(Places()));
        if (row->IsActiveSelf()) row->Init(Places()[index], index == 0);
        ++index;
    }
    m_Grid->Reposition();
    m_ScrollView->ResetPosition();
}

bool WorldRankingUI::HasNextPage() const {
    return RankMaxPeoplePerPage * (RankCurPage + 1) < std::ssize(Places());
}

void WorldRankingUI::CloseUI() {
    WorldRankManager::Instance()->SaveWorldRankingEvent.Clear();
    SetActive(false);
}

bool WorldRankingUI::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    CloseUI();
    return true;
}

void WorldRankingUI::OnClickCloseButton() {
    PlayButtonFX();
    CloseUI();
}

void WorldRankingUI::OnClickNextButton() {
    PlayButtonFX();
    if (HasNextPage()) ShowPage(RankCurPage + 1);
}

void WorldRankingUI::OnClickPrevButton() {
    PlayButtonFX();
    if (RankCurPage > 0) ShowPage(RankCurPage - 1);
}

}  // namespace corvallen
