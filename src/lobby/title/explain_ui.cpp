/*
 * Shows one of two text nodes by language, moves both at each fixed step, and loads the next scene
 * from either the step timer or a touch seen in OnFrame.
 */
#include "lobby/title/explain_ui.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "foundation/constant.h"
#include "foundation/managers.h"

namespace corvallen {

void ExplainUI::OnFirstFrame() {
    m_KorLabel->SetActive(Managers::IsKorean());
    m_EnglishLabel->SetActive(!Managers::IsKorean());
}

void ExplainUI::Process() {
    m_Timer += Time::Delta();
    for (Node* text : {m_KorLabel, m_EnglishLabel}) {
        text->SetLocalPosition(text->LocalPosition() + kUp * m_TextFlowSpeed * Time::Delta());
    }
    // With the default 10 seconds and speed of 100, the texts have risen about 1000 units by then.
    if (m_Timer > m_AutoChangeTimer) ChangeScene();
}

void ExplainUI::OnFrame() {
    if (Input::PointerDown()) ChangeScene();
}

void ExplainUI::ChangeScene() {
    Scenes::Load(Constant::SCENE_Ranking);
}

}  // namespace corvallen
