#include "online/bridges/native_helper.h"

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

void NativeHelper::Init() {
    Plugin().ClientTimeAnswered.Set(*this, &NativeHelper::getClientTimeCallBack);
    Plugin().PermissionAnswered.Set(*this, &NativeHelper::SetPermissionGranted);
    Plugin().Init(Managers::m_eNation == NATION_CODE::NT_KO_KR);
}

bool NativeHelper::IsPermissionGranted() const {
    return PermissionRPS == NativePlugin::kGranted;
}

void NativeHelper::RequestPermission(Listener<> granted) {
    m_Granted.Set(std::move(granted));
    Plugin().RequestPermission();
}

void NativeHelper::GetClientTime() {
    Plugin().RequestClientTime();
}

void NativeHelper::InitPermissionGranted(const std::string& permission) {
    Log::Debug("The permission's state is {}", permission);
    PermissionRPS = permission;
    if (IsPermissionGranted()) Managers::DataStream()->RefreshDeviceId();
}

void NativeHelper::SetPermissionGranted(const std::string& permission) {
    InitPermissionGranted(permission);
    if (IsPermissionGranted()) m_Granted();
}

void ReferrerManager::OnCreate() {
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
