#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class GachaAnimation;
class Label;
class ScrollView;
class SubShipInfoObject;
class SubShipScroller;

/// The popup that lists every escort there is, owned or not.
class SubShipDictionary : public Component {
public:
    Label* m_TitleLabel = nullptr;
    /// Its content has a `Grid`.
    ScrollView* m_ScrollView = nullptr;
    Template<SubShipInfoObject> m_EntryTemplate;

    void ShowUI();
    void HideUI() { SetActive(false); }
    void OnClickCloseButton();
    bool OnEscapePress();

    void OnCreate() override;
};

/// The lobby's escort tab: a carousel of the escorts that the player owns, by grade, with the draws and the dictionary.
class SubShipSelectUI : public Component {
public:
    SubShipScroller* m_SubShipScroll = nullptr;
    Template<SubShipInfoObject> m_SubShipScollObject;
    GachaAnimation* m_GachaAnimation = nullptr;
    SubShipDictionary* m_SubShipDictionary = nullptr;

    /// Redraws, and turns to the second card, so that there is one on either side; a single card stays in the middle.
    void Init();
    void UpdateUI();
    void OnClickCloseButton();
    void OnClickDictionaryClick();
    bool OnEscapePress();

private:
    void AddCard(int escort);

    std::vector<SubShipInfoObject*> m_SubShipInfoObjectList;
};

}  // namespace corvallen
