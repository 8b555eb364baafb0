#pragma once

#include <string>

#include "devtests/key_trial.h"

// Scratch behaviours that try out outside services.
namespace corvallen {

class IPGetter;

/// A button that shows an interstitial ad to a test user.
class TestInterstitialAd : public Component {
public:
    void OnFirstFrame() override;
};

/// Works out the times of a delayed push message. T logs the clock. A half-typed number keeps its last good value.
class gcmtest : public KeyTrial {
public:
    std::string titletext = "title";
    std::string contenttext = "content";
    /// The delay, in seconds.
    std::string time = "0";
    std::string requestcodestring = "1";
    int requestcode = 1;

    gcmtest() : KeyTrial(Key::T) {}

    void OnFirstFrame() override;

private:
    void Try() override;
    void ReadNumbers();

    float m_Delay = 0;
};

/// Logs the discovery service's answer.
class ipleadtest : public KeyTrial {
public:
    std::string url =
        "http://127.0.0.1/geoip.php?deviceid=1&ostype=2&service=VX730&mtype=2&os=Linux&language=en&model=Desktop";

private:
    void Try() override { StartRoutine(Ask()); }
    Routine Ask();
};

/// Runs the server discovery on R.
class IPGetterTestScript : public KeyTrial {
public:
    IPGetter* m_IPGetter = nullptr;

    IPGetterTestScript() : KeyTrial(Key::R) {}

    void OnFirstFrame() override;

private:
    void Try() override;
};

}  // namespace corvallen
