#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/constant.h"

namespace corvallen {

/// Rolls the story up the screen in the content language, then goes on to the lobby; a touch goes on at once.
class ExplainUI : public Component {
public:
    Node* m_KorLabel = nullptr;
    Node* m_EnglishLabel = nullptr;
    float m_AutoChangeTimer = 10;
    float m_TextFlowSpeed = 100;

    void ChangeScene();
    /// One fixed step: the texts rise, and after a while the scene moves on.
    void Process();

    void OnFirstFrame() override;
    void OnFixedStep() override { Process(); }
    void OnFrame() override;

    float m_Timer = 0;
};

/// The messaging platform's client keys, which nothing reads. They come from the settings, as the deployment's own.
namespace Common {
inline const std::string& KAKAO_CLIENT_ID = Constant::KAKAO_CLIENT_ID;
inline const std::string& KAKAO_CLIENT_SECRET = Constant::KAKAO_CLIENT_SECRET;
}  // namespace Common

}  // namespace corvallen
