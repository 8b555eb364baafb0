#include "drive/driver.h"
#include "drive/sight.h"

namespace corvallen {
namespace {

// Out of a hundred actions; the rest are taps on something that takes touches.
constexpr int kBackKeys = 4;
constexpr int kDrags = 8;
constexpr int kBlindTaps = 6;
constexpr int kTypings = 3;
constexpr int kLongWaits = 4;

constexpr float kLongestDrag = 400;
constexpr float kLongWaitSeconds = 2;
constexpr int kMostFramesBetween = 12;
constexpr const char* kWords[] = {"Yi", "이순신", "&mark", "[ff0000]", "\"\\,", "../x", "7"};

}  // namespace

void Driver::Monkey(int actions) {
    while (actions-- > 0) {
        MonkeyAction();
        for (int frames = m_Random.Range(0, kMostFramesBetween); frames > 0; --frames) RunFrame();
        if (Device::IsQuitRequested()) Restart();
    }
}

void Driver::MonkeyAction() {
    const Vec2 anywhere{m_Random.Range(0.0f, kScreenSize.x), m_Random.Range(0.0f, kScreenSize.y)};
    int roll = m_Random.Range(0, 100);
    const auto rolled = [&roll](int share) { return (roll -= share) < 0; };

    if (rolled(kBackKeys)) return PressKey(Key::Back);
    if (rolled(kDrags)) {
        return DragFrom(anywhere,
                        {m_Random.Range(-kLongestDrag, kLongestDrag), m_Random.Range(-kLongestDrag, kLongestDrag)});
    }
    if (rolled(kBlindTaps)) return TapAt(anywhere);
    if (rolled(kTypings)) return Type(kWords[m_Random.Range(0, static_cast<int>(std::size(kWords)))]);
    if (rolled(kLongWaits)) return Wait(kLongWaitSeconds);

    const std::vector<TouchArea*> areas = sight::OpenAreas();
    if (areas.empty()) return TapAt(anywhere);
    TapAt(*sight::OpenPoint(*areas[m_Random.Range(0, static_cast<int>(areas.size()))]));
}

}  // namespace corvallen
