#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Grid;
class Label;
class ScrollView;
class Sprite;
struct WorldRankData;

/// A player's place in the world ranking.
class WorldRankUIObject : public Component {
public:
    Label* m_RankLabel = nullptr;
    Sprite* m_RankSprite = nullptr;
    Sprite* m_CharacterSprite = nullptr;
    Sprite* m_FlagSprite = nullptr;
    Label* m_NameLabel = nullptr;
    Label* m_ScoreLabel = nullptr;
    Label* m_StageNameLabel = nullptr;
    Node* m_MyFrameSprite = nullptr;

    void Init(const WorldRankData& place, bool isMine);

private:
    void ShowRank(int rank);
};

/// The popup that ranks players by the sum of their best stage scores, a page at a time, with the player's own place
/// first. Each opening uploads the player's score and then reads the ranking; a failed read changes nothing.
class WorldRankingUI : public Component {
public:
    static constexpr int RankMaxPeoplePerPage = 50;

    ScrollView* m_ScrollView = nullptr;
    Grid* m_Grid = nullptr;
    Template<WorldRankUIObject> m_WorldRankUIObject;
    Node* m_NextButton = nullptr;
    Node* m_PrevButton = nullptr;
    Node* m_LoadingSprite = nullptr;

    void OnCreate() override;

    void ShowUI();
    void CloseUI();
    bool OnEscapePress();

    void OnClickCloseButton();
    void OnClickNextButton();
    void OnClickPrevButton();

private:
    void delegateSaveWorldRanking();
    void GetWorldRankData(int result);
    void ShowPage(int page);
    bool HasNextPage() const;

    std::vector<WorldRankUIObject*> m_WorldRankUIObjectList;
    int RankCurPage = 0;
};

}  // namespace corvallen
