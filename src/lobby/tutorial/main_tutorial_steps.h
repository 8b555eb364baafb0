#pragma once

#include <vector>

#include "engine/scene/component.h"

// The steps of `MainTutorial` that do more than show a text. Each is set up at its first showing only: a replay in the
// same visit to the lobby finds it as it was left.
namespace corvallen {

class GameShopItemButtonObject;
class Label;
class StageSelectUI_Object;
class SubShipScroller;

/// The greeting. It takes no tap at first, so that the one that closed a popup does not skip it.
class MainTutorial_StartTutorial : public Component {
public:
    /// The step's tap area.
    Node* m_Collider = nullptr;
    Label* m_Label = nullptr;

    void OnCreate() override;
    void OnFrame() override;

private:
    float timer = 0;
};

/// The captain's card.
class MainTutorial_Character : public Component {
public:
    Label* m_CharacterLabel = nullptr;

    void OnCreate() override;
};

/// The formations, and a tap on the flagship to go on.
class MainTutorial_Tactic : public Component {
public:
    Label* m_TacticLabel = nullptr;
    Label* m_PressShipLabel = nullptr;

    void OnFirstFrame() override;
};

/// A step of several pages, one of which is shown. Turning a page is silent unless the step says otherwise.
class MainTutorialPages : public Component {
public:
    void OnCreate() override { ShowPage(1); }

protected:
    /// In the order in which they are turned.
    virtual std::vector<Node*> Pages() const = 0;
    /// Pages count from 1.
    void ShowPage(int number);
    bool IsOnPage(int number) const { return Pages()[number - 1]->IsActiveSelf(); }
};

/// The flagship's card, its upgrade button, and on to the escorts.
class MainTutorial_Ship : public MainTutorialPages {
public:
    Node* m_Explain1 = nullptr;
    Node* m_Explain2 = nullptr;
    Node* m_Explain3 = nullptr;
    Label* m_ExplainLabel1 = nullptr;
    Label* m_ExplainLabel2 = nullptr;
    Label* m_ExplainLabel3 = nullptr;

    void OnCreate() override;
    void OnClickExplain() { ShowPage(2); }
    void OnClickExplain2() { ShowPage(3); }

protected:
    std::vector<Node*> Pages() const override { return {m_Explain1, m_Explain2, m_Explain3}; }
};

/// Opens and closes the dictionary, then waits until the player has dragged the escorts along.
class MainTutorial_SubShip : public MainTutorialPages {
public:
    Node* m_Explain1 = nullptr;
    Node* m_Explain2 = nullptr;
    Node* m_Explain3 = nullptr;
    Node* m_Explain4 = nullptr;
    Label* m_ExplainLabel1 = nullptr;
    Label* m_ExplainLabel3 = nullptr;
    Label* m_ExplainLabel4 = nullptr;
    SubShipScroller* m_Scroller = nullptr;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClickDictionary();
    void OnClickDictionaryClose();

protected:
    std::vector<Node*> Pages() const override { return {m_Explain1, m_Explain2, m_Explain3, m_Explain4}; }
};

/// The ready button, then a copy of the mode select.
class MainTutorial_REady : public MainTutorialPages {
public:
    Node* m_ReadyGameObject1 = nullptr;
    Node* m_ReadyGameObject2 = nullptr;
    Label* m_ReadyLabel1 = nullptr;
    Label* m_ReadyLabel2 = nullptr;

    void OnCreate() override;
    void ShowReadyObject1() { ShowPage(1); }
    void ShowReadyObject2() { ShowPage(2); }

protected:
    std::vector<Node*> Pages() const override { return {m_ReadyGameObject1, m_ReadyGameObject2}; }
};

/// Holds the map at its first stage, which it draws on a button of its own.
class MainTutorial_StageSelect : public Component {
public:
    Label* m_Label = nullptr;
    StageSelectUI_Object* m_StageSelectUIObject = nullptr;

    void OnCreate() override;
    void OnFrame() override;
};

/// Over the item shop: equips a Shout, which is free on the first run, and ends the tutorial in the shop or in battle.
class MainTutorial_ItemBuy : public MainTutorialPages {
public:
    /// The gold that the top bar shows, kept in sight above the veil.
    Label* m_CoinLabel = nullptr;
    Node* m_Explain1 = nullptr;
    Node* m_Explain2 = nullptr;
    Node* m_Explain3 = nullptr;
    Node* m_Explain4 = nullptr;
    Label* m_Explain1Label1 = nullptr;
    Label* m_Explain1Label2 = nullptr;
    Label* m_Explain1Label3 = nullptr;
    Label* m_Explain2Label1 = nullptr;
    /// Its words are the layout's own.
    Label* m_Explain2Label2 = nullptr;
    Label* m_Explain3Label1 = nullptr;
    Label* m_Explain3Label2 = nullptr;
    /// The shop's Shout, which the step draws as it goes.
    GameShopItemButtonObject* m_ShoutButton = nullptr;

    /// The first page, with its gift of a Shout, is left out.
    void OnCreate() override;
    void OnFrame() override;

    void OnClickBuy();
    void OnClickItem();
    void OnClickToGameStart();
    void OnClickEndTutorial();
    void OnClickGameStartButton();

protected:
    std::vector<Node*> Pages() const override { return {m_Explain1, m_Explain2, m_Explain3, m_Explain4}; }

private:
    void DrawShout(bool active) const;
    void Finish();
    void OnGameStartSaved(int resultCode);
};

}  // namespace corvallen
