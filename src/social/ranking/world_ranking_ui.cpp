/*
 * Runs the world ranking popup: it uploads the player's score, then requests the ranking and lays
 * one page of it out over a fixed pool of rows. Control passes through the manager's two events,
 * from SaveCurrent to delegateSaveWorldRanking, then to GetWorldRankData and the routine
 * IEGetWorldRank, which fills the rows. The rows are made once in OnCreate and afterwards hidden,
 * shown and refilled. RankCurPage and the manager's list together decide which places appear, so
 * turning a page needs no new request.
 */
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

constexpr int kTextTitle = 73;
constexpr int kTextStageName = 309;
constexpr int kLastMedalRank = 3;
constexpr float kSpinnerStepDegrees = -24;
constexpr Vec3 kNextButtonParked{0, -9999, 0};

// Gives the manager's own list, not a copy, so each call sees the list as it stands at that
// moment.
const std::vector<WorldRankData>& Places() {
    return WorldRankManager::Instance()->m_WorldRankingData;
}

}  // namespace

void WorldRankUIObject::Init(const std::string& _username, int _rank, int _userscore, int _stage,
                             const std::string& _characterindex, bool _checkasmine, const std::string& _country) {
    m_MyFrameSprite->SetActive(_checkasmine);
    ShowRank(_rank);
    // Another player's name is shown as typed, without a colour tag: brackets in it must not recolour the label.
    m_NameLabel->SetText(_username);
    m_ScoreLabel->SetText(COLOR_RANKING_INFOLABEL + GroupedOrZero(_userscore));
    // The number in the stage's name is the Index of its balance record, not the stage value that
    // came with the place.
    const int stage = Managers::GameBalanceData()->GetStageData(_stage).Index;
    m_StageNameLabel->SetText(COLOR_RANKING_INFOLABEL + Text(kTextStageName, stage));
    m_CharacterSprite->SetSpriteIfKnown(Images::GetWorldRankingCharacterImage(_characterindex));
    m_CharacterSprite->UseNaturalSize();
    m_FlagSprite->SetSpriteIfKnown(Images::GetFlagSpriteName(_country));
}

void WorldRankUIObject::ShowRank(int rank) {
    // Rank 0, no place at all, has a medal of its own.
    const bool medal = rank >= 0 && rank <= kLastMedalRank;
    // Exactly one of the two is switched on. Both are set each time because rows are reused: one
    // that showed rank 2 may have to show 52 on the next page.
    m_RankSprite->SetActive(medal);
    m_RankLabel->SetActive(!medal);
    if (medal) {
        m_RankSprite->SetSprite(Images::GetWorldRankingRankImage(rank));
        m_RankSprite->UseNaturalSize();
        return;
    }
    // Reached by ranks above 3 and by negative ones: 4 is shown as "4", -1 as "999+".
    m_RankLabel->SetText(COLOR_RANKING_RANKNUMB + (rank < 0 ? "999+" : std::to_string(rank)));
}

void WorldRankingUI::OnCreate() {
    InitWorldRankList();
}

// The next button is a child of the grid: taken out and put back, it comes after the rows just made.
void WorldRankingUI::InitWorldRankList() {
    // The pool gets one row for each place on a page. IEGetWorldRank later indexes it up to the
    // same RankMaxPeoplePerPage, so that value must not grow once the rows exist.
    for (int count = 0; count < RankMaxPeoplePerPage; ++count) CreateWorldRankUIObject();
    m_PrevButton->SetActive(false);
    m_NextButton->SetActive(false);
    m_NextButton->SetParent(&GetNode());
    m_Grid->Reposition();
    m_NextButton->SetParent(&m_Grid->GetNode());
    m_Grid->Reposition();
}

void WorldRankingUI::CreateWorldRankUIObject() {
    WorldRankUIObject& row = Instantiate(m_WorldRankUIObject, m_Grid->GetNode());
    row.GetNode().SetLocalScale(1.f);
    row.GetNode().SetLocalPosition(Vec3(0));
    row.SetActive(false);
    m_WorldRankUIObjectList.push_back(&row);
}

void WorldRankingUI::OnFrame() {
    // With the default interval of 3, counts 1 and 2 return here and 3 goes on. The interval is a
    // divisor and must not be 0.
    if (++m_LoadingCurFrame % m_LoadingUpdateframe != 0) return;
    // At 24 degrees a step, a full turn takes 15 steps, or 45 frames at the default interval.
    m_LoadingSprite->SetLocalAngle(m_LoadingSprite->LocalAngle() + kSpinnerStepDegrees);
}

void WorldRankingUI::ShowUI() {
    SetActive(true);
    m_TitleLabel->SetText(COLOR_RANKING_TITLE + Text(kTextTitle));
    RankCurPage = 0;
    SaveCurrent();
}

void WorldRankingUI::SaveCurrent() {
    const UserDataManager& user = *Managers::UserData();
    // The spinner is off during the upload and comes on once the read has been requested.
    HideLoadingUI();
    WorldRankManager& ranking = *WorldRankManager::Instance();
    // The listener is set before the request, so that the answer finds it however soon it comes.
    ranking.SaveWorldRankingEvent.Set(*this, &WorldRankingUI::delegateSaveWorldRanking);
    ranking.SaveWorldRanking(user.UserID, user.UserNickName, user.GetTotalStageScore(), user.GetUserMaxClearStage(),
                             std::to_string(user.GetCurrentGameCharacter().IndexNumber.Get()));
}

// The upload's result is not looked at: the ranking is requested after a failed upload too.
void WorldRankingUI::delegateSaveWorldRanking(int /*_result*/) {
    WorldRankManager::Instance()->GetWorldRankingEvent.Set(*this, &WorldRankingUI::GetWorldRankData);
    WorldRankManager::Instance()->GetWorldRanking(Managers::UserData()->UserID);
    ShowLoadingUI();
}

void WorldRankingUI::GetWorldRankData(int _result) {
    if (_result == NETWORK_RESULTCODE_OK) {
        HideAllRows();
        StartRoutine(IEGetWorldRank());
    }
    // Reached on both outcomes, so that a failed read ends the spinner as well.
    HideLoadingUI();
}

void WorldRankingUI::UpdateWorldRank() {
    // Both buttons stay hidden until the routine has worked out which of them apply to the new
    // page.
    m_PrevButton->SetActive(false);
    m_NextButton->SetActive(false);
    HideAllRows();
    StartRoutine(IEGetWorldRank());
}

Routine WorldRankingUI::IEGetWorldRank() {
    // The page number and the list are read after this wait, so the rows follow what those hold
    // one frame later.
    co_await NextFrame{};
    m_PrevButton->SetActive(RankCurPage != 0);
    m_NextButton->SetActive(HasNextPage());
    for (int i = 0; i < RankMaxPeoplePerPage; ++i) {
        // Turns a row into a place in the whole list: row 3 of page 1, at 50 a page, is place 53.
        const int k = RankCurPage * RankMaxPeoplePerPage + i;
        // Rows past the end of the list stay hidden, as the caller left them. With 120 places,
        // page 2 fills 20 rows and leaves 30 hidden.
        if (k >= std::ssize(Places())) continue;
        const WorldRankData& place = Places()[k];
        WorldRankUIObject& row = *m_WorldRankUIObjectList[i];
        row.SetActive(true);
        // The own-place frame goes by position alone: the first entry of the list gets it, so it
        // appears on page 0 and on no other.
        row.Init(place.UserNickName, place.UserRank, place.UserScore, place.UserStage, place.UserCharacter, k == 0,
                 place.Country);
    }
    m_NextButton->SetLocalPosition(kNextButtonParked);
    m_Grid->Reposition();
    m_ScrollView->ResetPosition();
}

void WorldRankingUI::HideAllRows() {
    for (WorldRankUIObject* row : m_WorldRankUIObjectList) row->SetActive(false);
}

bool WorldRankingUI::HasNextPage() const {
    // With 120 places at 50 a page, page 1 has a successor (100 < 120) and page 2 has none (150).
    // Exactly 100 places end at page 1, so there is no empty last page; an empty list has no next
    // page either.
    return RankMaxPeoplePerPage * (RankCurPage + 1) < std::ssize(Places());
}

void WorldRankingUI::ShowLoadingUI() {
    m_LoadingSprite->SetActive(true);
}

void WorldRankingUI::HideLoadingUI() {
    m_LoadingSprite->SetActive(false);
}

// The read's listener stays, so that a ranking that comes in after closing is there at the next opening.
void WorldRankingUI::CloseUI() {
    // An upload that is answered after closing no longer sets off a read.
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
    // Checked here as well as when the button is shown, so that the page cannot run past the list.
    if (!HasNextPage()) return;
    ++RankCurPage;
    UpdateWorldRank();
}

void WorldRankingUI::OnClickPrevButton() {
    if (RankCurPage <= 0) return;
    --RankCurPage;
    UpdateWorldRank();
}

}  // namespace corvallen
