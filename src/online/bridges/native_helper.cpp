/*
 * Passes requests to the native plug-in and receives its answers through slots. Init binds the
 * answer handlers once. A permission request then stores its listener, and the answer comes back
 * through SetPermissionGranted, which records it and runs the listener only on a grant. The
 * install referrer takes a similar path, from the platform service through CallReferrer into
 * m_strReferrer.
 */
#include "online/bridges/native_helper.h"

#include <utility>

#include "engine/core/log.h"
#include "foundation/managers.h"
#include "online/requests/data_stream_manager.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

NativePlugin& Plugin() {
    return PlatformServices::Current().Native;
}

}  // namespace

NativeHelper* NativeHelper::Instance() {
    if (NativeHelper* found = SceneSingleton::Instance()) return found;
    return &SceneRoot().AddChild("NativeHelper").Add<NativeHelper>();
}

void NativeHelper::Init() {
    // The exchange sets the flag and yields its old value, so a second call, say by hand after
    // OnCreate, returns here without binding or starting the plug-in again.
    if (std::exchange(m_Init, true)) return;
    GetNode().KeepAcrossScenes();
    isUserLogin = false;
    m_CurrentActivity = &Plugin();
    m_CurrentActivity->ClientTimeAnswered.Set(*this, &NativeHelper::getClientTimeCallBack);
    m_CurrentActivity->PermissionAnswered.Set(*this, &NativeHelper::SetPermissionGranted);
    // Comes after both handlers are bound, so that an answer given during this call already has
    // somewhere to go.
    m_CurrentActivity->Init(Managers::m_eNation == NATION_CODE::NT_KO_KR);
}

bool NativeHelper::IsPermissionGranted() const {
    return PermissionRPS == NativePlugin::kGranted;
}

void NativeHelper::RequestPermission(Listener<> granted) {
    // Stored before the request goes out, so the answer cannot arrive ahead of its listener. A
    // second request replaces the listener of the first.
    m_Granted.Set(std::move(granted));
    Plugin().RequestPermission();
}

void NativeHelper::GetClientTime() {
    Plugin().RequestClientTime();
}

// Records the answer as SetPermissionGranted does, but never runs the listener that
// RequestPermission stored.
void NativeHelper::InitPermissionGranted(const std::string& permission) {
    Log::Debug("SetUserData Recevie InitPermissionGranted = {}", permission);
    if (permission == NativePlugin::kGranted) Managers::DataStream()->RefreshDeviceId();
    PermissionRPS = permission;
}

void NativeHelper::SetPermissionGranted(const std::string& permission) {
    Log::Debug("SetUserData Recevie SetPermissionGranted = {}", permission);
    PermissionRPS = permission;
    // A refusal ends here, with the answer recorded and the listener still stored.
    if (!IsPermissionGranted()) return;
    // Must precede the listener, which counts on the device id being final.
    Managers::DataStream()->RefreshDeviceId();
    m_Granted();
}

void NativeHelper::OnMessageCall(const std::string& /*value*/) {
    GetPushInfoString();
}

void NativeHelper::GetPushInfoString() const {
    Log::Debug("PUSH NULL?: {}PUSH INFO: {}", m_PushInfo.empty() ? "True" : "False", m_PushInfo);
}

void ReferrerManager::OnCreate() {
    CacheInstance(*this);
    GetNode().KeepAcrossScenes();
    // Only CallReferrer is bound here, and it is the one that stores the text; InitReferrer merely
    // logs its message.
    PlatformServices::Current().Referrer.Init({*this, &ReferrerManager::CallReferrer});
}

void ReferrerManager::InitReferrer(const std::string& message) {
    Log::Debug("Init Referrer: {}", message);
}

void ReferrerManager::CallReferrer(const std::string& referrer) {
    Log::Debug("Call Referrer: {}", referrer);
    m_strReferrer = referrer;
}

}  // namespace corvallen
