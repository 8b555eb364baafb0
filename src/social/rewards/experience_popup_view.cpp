/*
 * Offers a trial with a fetched picture and, on acceptance, asks the server for the trial's data.
 * Show_ExperiencePopupView stores the index that OnClickButton_Confirm sends, so it has to run
 * first. The answer arrives in OnAnswer, which hides the popup and then passes on one of three
 * results.
 */
#include "social/rewards/experience_popup_view.h"

#include "engine/render/picture.h"
#include "engine/storage/prefs.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/web_content.h"

namespace corvallen {

using namespace Constant;

void ExperiencePopupView::Show_ExperiencePopupView(std::string experienceIndex, std::string imageUrl) {
    SetActive(true);
    strExperienceIndex = std::move(experienceIndex);
    StartRoutine(DownloadImage(std::move(imageUrl)));
}

Routine ExperiencePopupView::DownloadImage(std::string url) {
    auto fetch = FetchPicture(std::move(url), _ExperienceTexture);
    co_await fetch;
    // Read after the wait, once the fetch has ended.
    _tex2D = _ExperienceTexture->m_Picture;
}

void ExperiencePopupView::OnClickButton_Confirm() {
    PlayButtonFX();
    DataStreamManager& stream = *Managers::DataStream();
    // Set before the request starts, so that the answer has a receiver.
    stream.Event_Delegate_DataStreamManager_ReadUserDataExp.Set(*this, &ExperiencePopupView::OnAnswer);
    Prefs::SetInt(PREFKEY_ExperiencePopup_Mode_INT, INT_True);
    StartRoutine(stream.Network_ReadUserDataExp(strExperienceIndex));
}

void ExperiencePopupView::OnAnswer(int code) {
    Hide_ExperiencePopupView();
    const bool hasOwnMeaning = code == NETWORK_RESULTCODE_OK || code == NETWORK_RESULTCODE_Error_Network;
    Delegate_ExperiencePopupView_NetworkResult(hasOwnMeaning ? code : NETWORK_RESULTCODE_Error_UserData);
}

void ExperiencePopupView::OnClickButton_Close() {
    PlayButtonFX();
    // Declining resets both the player's trial index and the stored mode, and the result slot is
    // not called.
    Managers::UserData()->ExperienceIndex = 0;
    Prefs::SetInt(PREFKEY_ExperiencePopup_Mode_INT, INT_False);
    Hide_ExperiencePopupView();
}

}  // namespace corvallen
