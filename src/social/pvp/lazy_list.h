#pragma once

#include <functional>

#include "engine/core/listeners.h"

namespace corvallen {

/// The request behind a list that is fetched when it is first shown in a lobby visit. After a failure the next showing
/// asks again.
class LazyList : public Watched {
public:
    /// Sends the PVP request unless it is out or has succeeded. `loaded` runs after a success.
    void Fetch(const std::function<void()>& request, Listener<> loaded);
    bool IsLoading() const { return m_State == State::Loading; }

private:
    enum class State { Missing, Loading, Loaded };

    State m_State = State::Missing;
};

}  // namespace corvallen
