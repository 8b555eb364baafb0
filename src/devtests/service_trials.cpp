#include "devtests/service_trials.h"

#include <chrono>

#include "devtests/debug_gui.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/http/http.h"
#include "engine/text/numbers.h"
#include "foundation/download/ip_getter.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr const char* kAdTestUser = "tester";
constexpr Vec2 kAdButtonCorner{100, 100};
constexpr Vec2 kAdButtonSize{150, 80};

void ShowAd() {
    Log::Debug("interstitial Ad");
    OfferwallPlugin& ads = PlatformServices::Current().Offerwall;
    ads.PrepareInterstitialAd();
    ads.ShowInterstitialAd();
}

void LogTime(const CalendarTime& t) {
    Log::Debug("{}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

/// From the start of 1970 on the same calendar.
std::chrono::milliseconds SinceEpoch(const CalendarTime& t) {
    using namespace std::chrono;
    const sys_days date = year(t.year) / t.month / t.day;
    return date.time_since_epoch() + hours(t.hour) + minutes(t.minute) + seconds(t.second);
}

}  // namespace

void TestInterstitialAd::OnFirstFrame() {
    PlatformServices::Current().Offerwall.SetUserName(kAdTestUser);
    const DebugGui::Place place{.row = kAdButtonCorner.y / kAdButtonSize.y,
                                .left = kAdButtonCorner.x / kScreenSize.x,
                                .width = kAdButtonSize.x / kScreenSize.x};
    DebugGui(GetNode(), kAdButtonSize.y).AddButton(place, "Interstitial Ad", {*this, ShowAd});
}

void gcmtest::OnFirstFrame() {
    ReadNumbers();
    DebugGui gui(GetNode(), kScreenSize.y / 5);
    gui.AddTextField({0}, "titletext", titletext);
    gui.AddTextField({1}, "contenttext", contenttext);
    gui.AddTextField({2}, "time", time, {*this, &gcmtest::ReadNumbers});
    gui.AddTextField({3}, "requestcode", requestcodestring, {*this, &gcmtest::ReadNumbers});
    gui.AddButton({4, 0, 0.5f}, "Send GCM",
                  {*this, [this] { Log::Debug("Actual milli: {}", Truncate(m_Delay * 1000)); }});
    gui.AddButton({4, 0.5f, 0.5f}, "clear noti");
}

void gcmtest::ReadNumbers() {
    m_Delay = ParseFloat(time).value_or(m_Delay);
    requestcode = ParseInt(requestcodestring).value_or(requestcode);
}

void gcmtest::Try() {
    const CalendarTime soon = ToLocal(Device::UnixTime() + 1);
    LogTime(soon);
    LogTime({});
    Log::Debug("{}", SinceEpoch(soon).count());
}

Routine ipleadtest::Ask() {
    auto transfer = Http::Get(url);
    Log::Debug("START GETTING IP");
    co_await transfer;
    if (transfer.Failed()) {
        Log::Debug("URL ERROR: {}", transfer.Error());
    } else {
        Log::Debug("URL GET: {}", transfer.Body());
    }
}

void IPGetterTestScript::OnFirstFrame() {
    m_IPGetter->Init();
}

void IPGetterTestScript::Try() {
    m_IPGetter->StopAllRoutines();
    m_IPGetter->GetIP();
}

}  // namespace corvallen
