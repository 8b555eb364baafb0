#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Label;

/// One block of a long text. It shows only while it is within its own height of the scroller's origin.
class AgreementScrollItem : public Component {
public:
    Label* m_Label = nullptr;

    float Height() const;
    bool CanGoUp() const { return Y() <= Height(); }
    bool CanGoDown() const { return Y() >= 0; }
    void CheckShowUI() { SetActive(std::abs(Y()) <= Height()); }

    float Y() const { return GetNode().LocalPosition().y; }
    void SetY(float y);
};

/// Stacks blocks of text and moves them with the pointer, from `OnPressField` until the release.
class AgreementScrollUp : public Component {
public:
    /// Local units for each unit of `ScrollPosition`.
    float m_ObjectHeight = 100;
    std::vector<AgreementScrollItem*> m_ObjectList;

    void InitObjects();
    void OnPressField();
    void UpdateInput();
    void ScrollPosition(float y);

    void OnFirstFrame() override { InitObjects(); }
    void OnFrame() override { UpdateInput(); }

private:
    bool m_Pressed = false;
    Vec2 m_PrevInput{0};
};

}  // namespace corvallen
