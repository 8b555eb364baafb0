#pragma once

#include <functional>

#include "engine/core/listeners.h"

namespace corvallen {

/// The request behind a list that is fetched when it is first shown in a lobby visit. It is sent once: after a failure
/// the list stays as it is until the lobby is loaded again.
class LazyList : public Watched {
public:
    /// Sends the PVP request unless it has been sent before. `loaded` runs after a success.
    void Fetch(const std::function<void()>& request, Listener<> loaded);

private:
    bool m_Sent = false;
};

}  // namespace corvallen
