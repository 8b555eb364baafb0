/*
 * Builds the escort tab's carousel and the dictionary popup from the same list of escorts by
 * grade. The dictionary is filled once, on creation, with cards that have no panel and so offer no
 * actions. The carousel is filled again on each `UpdateUI`, which reuses the cards it has and adds
 * one only when the owned escorts outnumber them.
 */
#include "lobby/select/sub_ship_select_ui.h"

#include <algorithm>

#include "engine/render/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/main_ui.h"
#include "lobby/select/escort_rules.h"
#include "lobby/select/sub_ship_gacha.h"
#include "lobby/select/sub_ship_info_object.h"
#include "lobby/select/sub_ship_scroller.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr int kTextDictionaryTitle = 232;

}  // namespace

void SubShipDictionary::OnCreate() {
    m_TitleLabel->SetText(Constant::COLOR_STORE_TITLE + Text(kTextDictionaryTitle));
    Node& list = m_ScrollView->Content();
    for (const int escort : EscortsByGrade()) Instantiate(m_EntryTemplate, list).Init(nullptr, escort);
    // The grid is laid out once, after the last entry is in.
    list.Get<Grid>()->Reposition();
}

void SubShipDictionary::ShowUI() {
    SetActive(true);
    m_ScrollView->ResetPosition();
}

void SubShipDictionary::OnClickCloseButton() {
    CloseIfShown(GetNode());
}

bool SubShipDictionary::OnEscapePress() {
    return CloseIfShown(GetNode());
}

void SubShipSelectUI::Init() {
    UpdateUI();
    m_SubShipScroll->SetScrollPointer(0);
    // Turned to a second card that does not exist, a player's only escort would stand outside the tab, which then
    // looks empty until it is dragged: the turn stops at the last card.
    m_SubShipScroll->SetScrollPointer(std::min(1.0f, m_SubShipScroll->LastPosition()));
}

// Cards belong to places, not to escorts. If a new escort sorts into second place among three, the
// second card turns to it, the third takes the former second, and a fourth card is added for the
// last. No card is removed, so the number of owned escorts must not fall.
void SubShipSelectUI::UpdateUI() {
    std::size_t shown = 0;
    for (const int escort : EscortsByGrade()) {
        if (!Managers::UserData()->GetUserSubShipData(escort).IsPurchase) continue;
        if (shown < m_SubShipInfoObjectList.size()) {
            m_SubShipInfoObjectList[shown]->Init(this, escort);
        } else {
            AddCard(escort);
        }
        ++shown;
    }
}

void SubShipSelectUI::AddCard(int escort) {
    SubShipInfoObject& card = Instantiate(m_SubShipScollObject, m_SubShipScroll->GetNode());
    card.Init(this, escort);
    m_SubShipInfoObjectList.push_back(&card);
    // The card template has to carry a `SubShipScrollObject`. The card joins both lists in the
    // same step, which keeps its place here equal to its place in the carousel.
    m_SubShipScroll->AddScrollObject(*card.GetNode().Get<SubShipScrollObject>());
}

void SubShipSelectUI::OnClickCloseButton() {
    PlayButtonFX();
    MainLobby().ChangePanel(MainUI::kCharacterPanel);
}

void SubShipSelectUI::OnClickDictionaryClick() {
    PlayButtonFX();
    m_SubShipDictionary->ShowUI();
}

bool SubShipSelectUI::OnEscapePress() {
    // The popups are asked before the tab itself, and the first to take the press ends the search,
    // so one press does not close a popup and leave the tab as well.
    if (m_SubShipDictionary->OnEscapePress() || m_GachaAnimation->OnEscapePress()) return true;
    if (!IsActiveSelf()) return false;
    OnClickCloseButton();
    return true;
}

}  // namespace corvallen
