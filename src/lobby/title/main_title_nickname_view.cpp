#include "lobby/title/main_title_nickname_view.h"

#include "engine/render/label.h"
#include "engine/text/strings.h"
#include "engine/ui/text_input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextTitle = 20;
constexpr int kTextInfo = 21;
constexpr int kTextOk = 147;

constexpr int kStatusFree = 0;
constexpr int kStatusTaken = 1;

/// The whole characters that fit; empty when they are too few. A cut through a character written as two units would
/// leave half of it, which is no text.
std::string CutToLength(std::string_view typed) {
    std::u32string kept;
    int units = 0;
    for (const char32_t character : DecodeUtf8(typed)) {
        const int width = character > 0xffff ? 2 : 1;
        if (units + width > MainTitleNicknameView::kLongest) break;
        units += width;
        kept += character;
    }
    return units < MainTitleNicknameView::kShortest ? std::string() : EncodeUtf8(kept);
}

}  // namespace

void MainTitleNicknameView::OnCreate() {
    m_TitleLabel->SetText(COLOR_POPUP_NICKNAME_TITLE + Text(kTextTitle));
    m_InfoLabel->SetText(COLOR_POPUP_NICKNAME_CONTENT + Text(kTextInfo));
    m_OkLabel->SetText(COLOR_POPUP_BUTTON + Text(kTextOk));
    m_OKButton->SetActive(false);
}

void MainTitleNicknameView::ShowView() {
    SetActive(true);
    m_UIInput->Focus();
}

void MainTitleNicknameView::OnSubmitNickName() {
    m_NickName = CutToLength(m_UIInput->Value());
    m_UIInput->SetValue(m_NickName);
    m_OKButton->SetActive(!m_NickName.empty());
}

// A press without a nickname sends nothing: it only takes what the input holds. The button shows only once a
// nickname has been submitted, and a submit cuts it again.
void MainTitleNicknameView::OnClickOk() {
    if (m_NickName.empty()) {
        m_NickName = m_UIInput->Value();
        return;
    }
    PlayButtonFX();
    DataStreamManager& stream = *Managers::DataStream();
    // The player can submit another nickname while the request is out: the one sent is the one kept.
    stream.SetNickNameEvent.Set(
        *this, [this, sent = m_NickName](int code, int status, const std::string&) { OnAnswer(sent, code, status); });
    stream.SetNickName(Managers::UserData()->UserID, m_NickName);
}

void MainTitleNicknameView::OnAnswer(const std::string& nickname, int code, int status) {
    // A double press is answered twice: a second success would run the popup chain again past the popup on screen,
    // and a second answer of "taken" would alert after the name was accepted.
    if (code != NETWORK_RESULTCODE_OK || !IsActiveSelf()) return;
    if (status == kStatusFree) {
        Managers::UserData()->UserNickName = nickname;
        HideView();
        Event_Delegate_NicknameView(VX730_POPUP_NICKNAME_SUCCESS);
    } else if (status == kStatusTaken) {
        Event_Delegate_NicknameView(VX730_POPUP_NICKNAME_ALREADY_EXIST);
    } else if (status < 0) {
        Event_Delegate_NicknameView(VX730_POPUP_NICKNAME_INAPPROPRIATE_NAME);
    }
}

}  // namespace corvallen
