#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Grid;
class Label;
class ScrollView;
class Sprite;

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

    void Init(const std::string& _username, int _rank, int _userscore, int _stage, const std::string& _characterindex,
              bool _checkasmine, const std::string& _country);

private:
    void ShowRank(int rank);
};

/// The popup that ranks players by the sum of their best stage scores, a page at a time, with the player's own place
/// first. Each opening uploads the player's score and then reads the ranking; a failed read changes nothing on screen.
class WorldRankingUI : public Component {
public:
    int RankMaxPeoplePerPage = 50;
    int RankCurPage = 0;

    Label* m_TitleLabel = nullptr;
    ScrollView* m_ScrollView = nullptr;
    Grid* m_Grid = nullptr;
    Template<WorldRankUIObject> m_WorldRankUIObject;
    std::vector<WorldRankUIObject*> m_WorldRankUIObjectList;
    Node* m_NextButton = nullptr;
    Node* m_PrevButton = nullptr;
    Node* m_LoadingSprite = nullptr;
    int m_LoadingCurFrame = 0;
    int m_LoadingUpdateframe = 3;

    void OnCreate() override;
    void OnFrame() override;

    void ShowUI();
    void CloseUI();
    bool OnEscapePress();

    void OnClickCloseButton();
    void OnClickNextButton();
    void OnClickPrevButton();

private:
    void InitWorldRankList();
    void CreateWorldRankUIObject();
    void SaveCurrent();
    void delegateSaveWorldRanking(int _result);
    void GetWorldRankData(int _result);
    void UpdateWorldRank();
    Routine IEGetWorldRank();
    void HideAllRows();
    bool HasNextPage() const;
    void ShowLoadingUI();
    void HideLoadingUI();
};

}  // namespace corvallen
