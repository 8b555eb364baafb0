#pragma once

#include <string>

#include "engine/scene/scenes.h"

namespace corvallen {

/// The bridge to the game's own plug-in: the device's clock text, and the permission that the login waits for.
class NativeHelper : public Component, public SceneSingleton<NativeHelper> {
public:
    /// The plug-in's last answer about the permission.
    std::string PermissionRPS = "false";
    Slot<const std::string&> ClientTimeEvent;

    void OnCreate() override { Init(); }
    void Init();

    bool IsPermissionGranted() const;
    /// Asks the player. `granted` runs on a later frame, once the device id is final; after a refusal it never runs.
    void RequestPermission(Listener<> granted);
    void GetClientTime();

    /// The plug-in's answers.
    void getClientTimeCallBack(const std::string& clientTime) { ClientTimeEvent(clientTime); }
    void InitPermissionGranted(const std::string& permission);
    void SetPermissionGranted(const std::string& permission);

private:
    Slot<> m_Granted;
};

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
