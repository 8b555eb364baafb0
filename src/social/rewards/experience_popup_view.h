#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace corvallen {

class Picture;
class PictureView;

/// Offers a trial. Accepting replaces the player's data with the trial's, from the server.
class ExperiencePopupView : public Component {
public:
    PictureView* _ExperienceTexture = nullptr;
    /// The picture as it was fetched.
    std::shared_ptr<Picture> _tex2D;
    /// After an acceptance: OK, the network's error or the user-data error.
    Slot<int> Delegate_ExperiencePopupView_NetworkResult;

    void Show_ExperiencePopupView(std::string experienceIndex, std::string imageUrl);
    void Hide_ExperiencePopupView() { SetActive(false); }
    void OnClickButton_Confirm();
    void OnClickButton_Close();

private:
    Routine DownloadImage(std::string url);
    void OnAnswer(int code);

    std::string strExperienceIndex;
};

}  // namespace corvallen
