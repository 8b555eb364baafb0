/*
 * Sends a list's PVP request at most once, setting the answer's handler before the request goes
 * out; `loaded` hears of a success only.
 */
#include "social/pvp/lazy_list.h"

#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {

void LazyList::Fetch(const std::function<void()>& request, Listener<> loaded) {
    if (m_Sent) return;
    m_Sent = true;
    Managers::DataStream()->Event_Delegate_DataStreamManager_PVP.Set(*this, [loaded](int code, const std::string&) {
        if (code == Constant::NETWORK_RESULTCODE_OK) loaded();
    });
    request();
}

}  // namespace corvallen
