#pragma once

#include <vector>

#include "engine/scene/component.h"

// The steps of `MainTutorial` that do more than show a text. Each is set up at its first showing only: a replay in the
// same visit to the lobby finds it as it was left.
namespace corvallen {

class Label;
class SubShipScroller;

/// The greeting. It takes no tap at first, so that the one that closed a popup does not skip it.
class MainTutorial_StartTutorial : public Component {
public:
    /// The step's tap area.
    Node* m_Collider = nullptr;

    void OnCreate() override { m_Collider->SetActive(false); }
    void OnFrame() override;

private:
    float timer = 0;
};

/// A step of several pages, one of which is shown. Turning a page is silent unless the step says otherwise.
class MainTutorialPages : public Component {
public:
    std::vector<Node*> m_Pages;

    void OnCreate() override { ShowPage(1); }

protected:
    /// Pages count from 1.
    void ShowPage(int number);
    bool IsOnPage(int number) const { return m_Pages[number - 1]->IsActiveSelf(); }
};

/// The flagship's card, its upgrade button, and on to the escorts.
class MainTutorial_Ship : public MainTutorialPages {
public:
    void OnClickExplain() { ShowPage(2); }
    void OnClickExplain2() { ShowPage(3); }
};

/// Opens and closes the dictionary, then waits until the player has dragged the escorts along.
class MainTutorial_SubShip : public MainTutorialPages {
public:
    SubShipScroller* m_Scroller = nullptr;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClickDictionary();
    void OnClickDictionaryClose();
};

/// The ready button, then a copy of the mode select.
class MainTutorial_REady : public MainTutorialPages {
public:
    void ShowReadyObject1() { ShowPage(1); }
    void ShowReadyObject2() { ShowPage(2); }
};

/// Holds the map at its first stage.
class MainTutorial_StageSelect : public Component {
public:
    void OnFrame() override;
};

/// Over the item shop: equips a Shout, which is free on the first run, and ends the tutorial in the shop or in battle.
class MainTutorial_ItemBuy : public MainTutorialPages {
public:
    /// The gold that the top bar shows, kept in sight above the veil.
    Label* m_CoinLabel = nullptr;

    /// The first page, with its gift of a Shout, is left out.
    void OnCreate() override;
    void OnFrame() override;

    void OnClickBuy();
    void OnClickItem();
    void OnClickToGameStart();
    void OnClickEndTutorial();
    void OnClickGameStartButton();

private:
    void Finish();
    void OnGameStartSaved(int resultCode);
};

}  // namespace corvallen
