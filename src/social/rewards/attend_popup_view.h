#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "social/rewards/gift.h"

namespace corvallen {

class Label;
class Sprite;
class Tween;

/// The week of daily rewards that a login's answer offers.
struct Attendance {
    static constexpr int kDays = 7;

    std::array<Gift, kDays> rewards;
    /// From 0.
    int today = 0;

    /// Nothing when the answer's extension offers no reward, or a malformed one.
    static std::optional<Attendance> FromExtension(std::string_view extension);
};

/// One day of the attendance week.
class AttendPopupViewObject : public Component {
public:
    enum class State { Later, Today, Earlier };

    Sprite* m_DaySprite = nullptr;
    Sprite* m_ItemSprite = nullptr;
    Label* m_AmountLabel = nullptr;
    Node* m_CheckSprite = nullptr;
    Tween* m_CheckAnimation = nullptr;

    void Init(int _day, int _itemcode, int _amount, State _showstate);
};

/// Shows the attendance week. Confirming grants today's reward and saves; the reward stays whatever the save's result.
class AttendPopupView : public Component {
public:
    Label* m_TitleLabel = nullptr;
    std::array<AttendPopupViewObject*, Attendance::kDays> AttendObjectList{};
    /// The save's result: OK, the network's error, the sequence error or the user-data error.
    using Delegate_AttendPopupView_NetworkResult = Slot<int>;
    Delegate_AttendPopupView_NetworkResult Event_AttendPopupView_NetworkResult;
    /// After that report, once the top bar shows the reward and the popup has closed: the lobby goes on with the
    /// player's arrival.
    Slot<> Confirmed;

    // The offer as the answer gave it.
    std::string strSet_index;
    std::string strDay;
    std::string strIs_init;
    std::array<std::string, Attendance::kDays> array_Stritem_code;
    std::array<std::string, Attendance::kDays> array_Stritem_count;
    /// Today's place in the week, from 0.
    int intDay = 0;

    /// False, and the popup stays hidden, when the extension offers no reward.
    bool Show_AttendPopupView(std::string_view extension);
    void Hide_AttendPopupView() { SetActive(false); }

    void OnClickButton_Confirm();
    /// Leaves without the reward.
    void OnClickButton_Close();
    /// Confirms. True when the popup took the key.
    bool OnEscapePress();

protected:
    void OnCreate() override;

private:
    /// Today's torpedoes, gold, crystals or battle item; false for anything else, which the week shows but grants not.
    bool SetUserData_AttendReward(Gift gift);
    void OnSaved(int code, const std::string& extension);

    /// Until it is granted.
    std::optional<Gift> m_Reward;
};

}  // namespace corvallen
