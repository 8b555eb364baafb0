#pragma once

#include <algorithm>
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
        if constexpr (std::is_member_function_pointer_v<F>) {
            m_Function = Method<Owner, F>{&owner, function};
            m_IsSameMethod = &IsSameMethod<Owner, F>;
        } else {
            m_Function = Adapt(std::move(function));
        }
    }

    /// Without an owner: whatever the function refers to must outlive the listener.
    template <class F>
    requires std::is_invocable_v<F, Args...> || std::is_invocable_v<F>
    explicit Listener(F function) : m_Function(Adapt(std::move(function))) {}

    explicit operator bool() const { return m_Function && (!m_Owner || !m_Life.expired()); }
    bool BelongsTo(const Watched& owner) const { return m_Owner == &owner && *this; }
    /// Made of the same owner's same method. A listener made of any other callable is the same as none.
    bool IsSameAs(const Listener& other) const {
        return m_IsSameMethod && m_IsSameMethod(m_Function, other.m_Function);
    }

    void operator()(Args... args) const {
        if (*this) m_Function(args...);
    }

private:
    using Function = std::function<void(Args...)>;

    /// An owner's method, kept whole so that two can be compared.
    template <class Owner, class F>
    struct Method {
        Owner* owner;
        F function;

        void operator()(Args... args) const {
            if constexpr (std::is_invocable_v<F, Owner&, Args...>) {
                (owner->*function)(args...);
            } else {
                (owner->*function)();
            }
        }
        bool operator==(const Method&) const = default;
    };

    template <class Owner, class F>
    static bool IsSameMethod(const Function& mine, const Function& theirs) {
        const auto* other = theirs.template target<Method<Owner, F>>();
        return other && *mine.template target<Method<Owner, F>>() == *other;
    }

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
    Function m_Function;
    /// Set when the function is an owner's method.
    bool (*m_IsSameMethod)(const Function&, const Function&) = nullptr;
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

protected:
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

/// A list of listeners that holds each one once: adding a listener equal to one that it holds (the same owner's same
/// method) changes nothing, and removing one takes that one off.
template <class... Args>
class CombinedSignal : public Signal<Args...> {
public:
    template <class... Parts>
    void Add(Parts&&... parts) {
        auto listeners = this->CopyOfLiving();
        Entry added(std::forward<Parts>(parts)...);
        if (std::ranges::none_of(*listeners, [&](const Entry& held) { return held.IsSameAs(added); })) {
            listeners->push_back(std::move(added));
        }
        this->m_Listeners = std::move(listeners);
    }
    using Signal<Args...>::Remove;
    template <class... Parts>
    void Remove(Parts&&... parts) requires(sizeof...(Parts) > 1) {
        auto listeners = this->CopyOfLiving();
        const Entry removed(std::forward<Parts>(parts)...);
        std::erase_if(*listeners, [&](const Entry& held) { return held.IsSameAs(removed); });
        this->m_Listeners = std::move(listeners);
    }

private:
    using Entry = typename Signal<Args...>::Entry;
};

}  // namespace corvallen
