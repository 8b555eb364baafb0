#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace corvallen {

/// A function and the object it belongs to. Once that owner is destroyed the listener is empty and calling it does
/// nothing. The function may be a method of the owner or any callable; it may take no arguments instead of all.
template <class... Args>
class Listener {
public:
    Listener() = default;

    template <std::derived_from<Watched> Owner, class F>
    Listener(Owner& owner, F function) : m_Owner(&owner), m_Life(owner.Life()) {
        if constexpr (!std::is_member_function_pointer_v<F>) {
            m_Function = Adapt(std::move(function));
        } else if constexpr (std::is_invocable_v<F, Owner&, Args...>) {
            m_Function = [&owner, function](Args... args) { (owner.*function)(args...); };
        } else {
            m_Function = [&owner, function](Args...) { (owner.*function)(); };
        }
    }

    /// Without an owner: whatever the function refers to must outlive the listener.
    template <class F>
    requires std::is_invocable_v<F, Args...> || std::is_invocable_v<F>
    explicit Listener(F function) : m_Function(Adapt(std::move(function))) {}

    explicit operator bool() const { return m_Function && (!m_Owner || !m_Life.expired()); }
    bool BelongsTo(const Watched& owner) const { return m_Owner == &owner && *this; }

    void operator()(Args... args) const {
        if (*this) m_Function(args...);
    }

private:
    template <class F>
    static std::function<void(Args...)> Adapt(F function) {
        if constexpr (std::is_invocable_v<F, Args...>) {
            return function;
        } else {
            return [function](Args...) mutable { function(); };
        }
    }

    const Watched* m_Owner = nullptr;
    std::weak_ptr<void> m_Life;
    std::function<void(Args...)> m_Function;
};

/// An event with one listener: setting another replaces it, also from inside its own call.
///
///     view.Closed.Set(*this, &Lobby::OnViewClosed);
template <class... Args>
class Slot {
public:
    /// Takes what a `Listener` is made from, or a listener.
    template <class... Parts>
    void Set(Parts&&... parts) {
        m_Listener = Listener<Args...>(std::forward<Parts>(parts)...);
    }
    void Clear() { m_Listener = {}; }
    /// Empties the slot if its listener is that owner's; another's stays.
    void Remove(const Watched& owner) {
        if (m_Listener.BelongsTo(owner)) Clear();
    }
    /// A copy of the present listener, for an answer that must reach it even if the slot changes meanwhile.
    Listener<Args...> Current() const { return m_Listener; }

    explicit operator bool() const { return static_cast<bool>(m_Listener); }
    void operator()(Args... args) const { Current()(args...); }

private:
    Listener<Args...> m_Listener;
};

/// An event with a list of listeners, called in the order they were added. A change made during a call counts from
/// the next call.
template <class... Args>
class Signal {
public:
    /// Takes what a `Listener` is made from.
    template <class... Parts>
    void Add(Parts&&... parts) {
        auto listeners = CopyOfLiving();
        listeners->emplace_back(std::forward<Parts>(parts)...);
        m_Listeners = std::move(listeners);
    }
    /// Drops every listener of that owner.
    void Remove(const Watched& owner) {
        auto listeners = CopyOfLiving();
        std::erase_if(*listeners, [&owner](const Entry& listener) { return listener.BelongsTo(owner); });
        m_Listeners = std::move(listeners);
    }
    void Clear() { m_Listeners.reset(); }

    void operator()(Args... args) const {
        const auto listeners = m_Listeners;
        if (!listeners) return;
        for (const Entry& listener : *listeners) listener(args...);
    }

private:
    using Entry = Listener<Args...>;

    std::shared_ptr<std::vector<Entry>> CopyOfLiving() const {
        auto copy = std::make_shared<std::vector<Entry>>();
        if (!m_Listeners) return copy;
        for (const Entry& listener : *m_Listeners) {
            if (listener) copy->push_back(listener);
        }
        return copy;
    }

    std::shared_ptr<const std::vector<Entry>> m_Listeners;
};

}  // namespace corvallen
