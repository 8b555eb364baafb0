#pragma once

#include <string>

#include "engine/scene/scenes.h"

namespace corvallen {

class NativePlugin;

/// The bridge to the game's own plug-in: the device's clock text, and the permission that the login waits for.
class NativeHelper : public Component, public SceneSingleton<NativeHelper> {
public:
    /// The one in the scene, or a new one on an object of its own named after it, which outlives scenes.
    static NativeHelper* Instance();

    /// The plug-in's last answer about the permission.
    std::string PermissionRPS = "false";
    const std::string m_DelegateClass_Native = "com.quenlith.android_native.Android_Native";
    NativePlugin* m_CurrentActivity = nullptr;
    bool m_Init = false;
    bool isUserLogin = false;
    /// Never set.
    std::string m_PushInfo;
    /// The one listener of `ClientTimeEvent`: setting another replaces it.
    Slot<const std::string&> _clientTimeDelegate;
    Slot<const std::string&>& ClientTimeEvent = _clientTimeDelegate;

    void OnCreate() override { Init(); }
    /// Once.
    void Init();

    bool IsPermissionGranted() const;
    /// Asks the player. `granted` runs on a later frame, once the device id is final; after a refusal it never runs.
    void RequestPermission(Listener<> granted);
    void GetClientTime();

    /// The plug-in's answers.
    void getClientTimeCallBack(const std::string& clientTime) { _clientTimeDelegate(clientTime); }
    void InitPermissionGranted(const std::string& permission);
    void SetPermissionGranted(const std::string& permission);

    void OnMessageCall(const std::string& value);
    void GetPushInfoString() const;

private:
    Slot<> m_Granted;
};

/// The local notices of the phone, which the game does not use.
class LocalPush {};

/// Keeps the install referrer, which invitations pass on.
class ReferrerManager : public Component, public SceneSingleton<ReferrerManager> {
public:
    static ReferrerManager* GetInstance() { return Instance(); }

    /// Empty until the plug-in has answered.
    std::string m_strReferrer;

    void OnCreate() override;
    /// The plug-in's answers.
    void InitReferrer(const std::string& message);
    void CallReferrer(const std::string& referrer);
};

}  // namespace corvallen
