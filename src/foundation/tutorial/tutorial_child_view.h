#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;

/// A page of a coached tutorial: a character, a speech balloon and a mark that invites the next touch. Its owner loads
/// it once for each step and listens for the step's end.
class TutorialChildView : public Component {
public:
    /// The page's number within its tutorial, and a state.
    using TutorialChildViewDelegate = Slot<int, int>;

private:
    TutorialChildViewDelegate _tutorialChildViewDelegate;

public:
    // The states that a page reports.
    static constexpr int kStepStarted = 1;
    static constexpr int kStepDone = 2;
    static constexpr int kPageDone = 3;

    // The clips of the `ClipPlayer`s on the character's, the focus frame's and the touch mark's nodes.
    static constexpr std::string_view kEnterClip = "TutorialCharacterEnterAni";
    static constexpr std::string_view kFocusClip = "TutorialFocusAni";
    static constexpr std::string_view kTouchClip = "TutorialTouchAni";

    Sprite* _tutorialIntroducerCharacterSprite = nullptr;
    Sprite* _tutorialMessageBalloonSprite = nullptr;
    Label* _tutorialMessageBalloonTitleLabel = nullptr;
    Label* _tutorialMessageBalloonContentsLabel = nullptr;
    Sprite* _tutorialTouchSprite = nullptr;

    /// Setting a listener replaces the one before.
    TutorialChildViewDelegate& TutorialChildViewEvent = _tutorialChildViewDelegate;

    virtual void InitLoadTutorialChildView() { SetActive(false); }
    virtual void LoadTutorialChildView();
    virtual void RemoveTutorialChildView() { SetActive(false); }
    /// Starts the page's next step.
    virtual void SetSetTutorialChildView() {}
};

struct TutorialStep {
    struct Focus {
        Vec2 position;
        Vec2 size;
    };
    /// The seconds after each phase.
    struct Waits {
        float reset = 0.5f;
        float focus = 0.7f;
        float balloon = 0.3f;
        float text = 1;
    };

    std::string title;
    std::string message;
    /// The part of the screen that the step explains.
    std::optional<Focus> focus;
    Waits waits;
    /// Otherwise the step ends with the frame still pulsing, for a touch on what it surrounds.
    bool endsWithTouchMark = true;
};

/// A page that plays a list of steps, one for each load: frame, balloon, text, touch mark. A page class gives it its
/// number and steps, and overrides `TutorialAction` for a step that goes differently.
class TutorialStepPage : public TutorialChildView {
public:
    TutorialStepPage(int number, std::vector<TutorialStep> steps) : m_Steps(std::move(steps)), m_Number(number) {}

    /// Whether the page's layout holds a focus frame. A page whose steps point at nothing says no.
    static constexpr bool kHasFocusFrame = true;
    /// Null on a page whose steps have no focus.
    Sprite* _tutorialFocusSptire = nullptr;
    /// How many times the page has been loaded. Past its last step a load only reports the start.
    int _tutorialIndexNumber = 0;

    void SetSetTutorialChildView() override;

protected:
    virtual Routine TutorialAction(int index) { return PlayStep(m_Steps[index], EndStateOf(index)); }
    Routine PlayStep(TutorialStep step, int endState);
    /// Hides all that a step shows, and then sets the title.
    void ResetStep(const TutorialStep& step);
    /// Hides what the page points with: its focus frame, unless the page says otherwise.
    virtual void HidePointers();
    /// The number in the name of the routine that plays that step.
    virtual int ActionNumber(int index) const { return m_FirstActionNumber + index; }
    void ShowFocus(const TutorialStep::Focus& focus);
    void ShowBalloon();
    void ShowMessage(const TutorialStep& step);
    /// Calms the frame, shows the touch mark and reports.
    void EndStep(const TutorialStep& step, int endState);

    std::vector<TutorialStep> m_Steps;
    /// Every load plays the first step.
    bool m_Repeats = false;
    /// The number in the name of the first step's routine, "TutorialAction1" unless a page says otherwise.
    int m_FirstActionNumber = 1;

private:
    int EndStateOf(int index) const { return index + 1 < std::ssize(m_Steps) ? kStepDone : kPageDone; }

    int m_Number;
};

/// Shows the node and plays a clip of its `ClipPlayer`; stops that player and hides the node.
void ShowWithClip(Component& part, std::string_view clip);
void HideAndStop(Component& part);

}  // namespace corvallen
