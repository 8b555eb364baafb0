#pragma once

#include <utility>

#include "engine/contacts/collider.h"

namespace corvallen {

/// Passes the contacts of its node's plane collider on as events, each with the other collider.
class ColliderNotifier : public Component {
public:
    using ColliderDelegate = Listener<Collider&>;

    Signal<Collider&> ColliderEnterEvent;
    Signal<Collider&> ColliderStayEvent;
    Signal<Collider&> ColliderExitEvent;

    void OnContactEnter(Collider& other) override { ColliderEnterEvent(other); }
    void OnContactStay(Collider& other) override { ColliderStayEvent(other); }
    void OnContactExit(Collider& other) override { ColliderExitEvent(other); }
};

/// Tells one listener when a contact of its node's solid collider begins. The first listener stays until it is removed.
class ColliderAction : public Component {
public:
    using DelegateParam1 = Listener<Collider&>;

    void AddListener(DelegateParam1 listener) {
        if (!m_Listener) m_Listener.Set(std::move(listener));
    }
    void RemoveListener(const Watched& owner) {
        if (m_Listener.Current().BelongsTo(owner)) m_Listener.Clear();
    }

    void OnContactEnter(Collider& other) override { m_Listener(other); }

private:
    Slot<Collider&> m_Listener;
};

}  // namespace corvallen
