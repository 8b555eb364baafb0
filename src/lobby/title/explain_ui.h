#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// Rolls the story up the screen in the content language, then goes on to the lobby; a touch goes on at once.
class ExplainUI : public Component {
public:
    Node* m_KorLabel = nullptr;
    Node* m_EnglishLabel = nullptr;
    float m_AutoChangeTimer = 10;
    float m_TextFlowSpeed = 100;

    void ChangeScene();

    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;

private:
    float m_Timer = 0;
};

}  // namespace corvallen
