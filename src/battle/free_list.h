#pragma once

#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "engine/scene/component.h"

namespace corvallen {

template <class T, class Kind>
class FreeObjects;

/// A component whose object a pool hands out again and again: cloned from a template once, then taken from its
/// `FreeObjects` and returned there.
class Reusable : public Component {
public:
    /// It has been returned and not taken again.
    bool IsFree() const { return m_Free; }

private:
    template <class T, class Kind>
    friend class FreeObjects;

    int m_Kind = 0;
    bool m_Free = false;
};

/// A pool's templates by kind. The first template of a kind is the one that counts.
template <class T, class Kind = int>
class PoolTemplates {
public:
    void AddTemplate(Kind kind, Template<T> build) {
        m_Templates.try_emplace(static_cast<int>(kind), std::move(build));
    }
    bool HasTemplate(Kind kind) const { return m_Templates.contains(static_cast<int>(kind)); }
    /// Null for a kind without a template.
    const Template<T>* Find(Kind kind) const {
        const auto found = m_Templates.find(static_cast<int>(kind));
        return found == m_Templates.end() ? nullptr : &found->second;
    }

private:
    std::map<int, Template<T>> m_Templates;
};

/// The objects of a pool that have been returned, hidden, each kind's oldest first. Taking one neither allocates nor
/// searches. The objects belong to the scene; `T` derives from `Reusable`. An entry whose object has been destroyed
/// meanwhile is dropped when its turn comes, and the caller makes a fresh clone; the entries behind it wait on.
template <class T, class Kind = int>
class FreeObjects {
public:
    /// The oldest returned object of the kind, no longer free; null when none waits.
    T* TakeOldest(Kind kind) {
        const auto found = m_Shelves.find(static_cast<int>(kind));
        if (found == m_Shelves.end() || found->second.empty()) return nullptr;
        Reusable* oldest = found->second.front();
        found->second.pop_front();
        if (!oldest) return nullptr;
        oldest->m_Free = false;
        return static_cast<T*>(oldest);
    }

    /// A new hidden object of the kind, a child of `parent`, that can be returned here.
    static T& Clone(const Template<T>& build, Kind kind, Node& parent) {
        auto root = std::make_unique<Node>("Clone");
        T& clone = build(*root);
        static_cast<Reusable&>(clone).m_Kind = static_cast<int>(kind);
        root->SetActive(false);
        parent.Adopt(std::move(root));
        return clone;
    }

    /// Hides an object taken from this pool and keeps it for later. A second return does nothing and gives false.
    bool Return(T& object) {
        Reusable& returned = object;
        if (returned.m_Free) return false;
        returned.m_Free = true;
        returned.SetActive(false);

        m_Shelves[returned.m_Kind].emplace_back(returned);
        return true;
    }

private:
    std::map<int, std::deque<Handle<Reusable>>> m_Shelves;
};

/// A hidden object of the kind for the caller to place and show: the oldest returned one, or else a clone of the
/// kind's template, which becomes a child of `parent` and is given to `onCloned` first. Null for a kind without a
/// template.
template <class T, class Kind, class OnCloned>
T* TakeOrClone(const PoolTemplates<T, Kind>& templates, FreeObjects<T, Kind>& free, Kind kind, Node& parent,
               OnCloned onCloned) {
    if (T* oldest = free.TakeOldest(kind)) return oldest;
    const Template<T>* build = templates.Find(kind);
    if (!build) return nullptr;
    T& clone = FreeObjects<T, Kind>::Clone(*build, kind, parent);
    onCloned(clone);
    return &clone;
}

template <class T, class Kind>
T* TakeOrClone(const PoolTemplates<T, Kind>& templates, FreeObjects<T, Kind>& free, Kind kind, Node& parent) {
    return TakeOrClone(templates, free, kind, parent, [](T&) {});
}

/// The same for a pool with a single template: null while it has none.
template <class T, class OnCloned>
T* TakeOrClone(const Template<T>& single, FreeObjects<T>& free, Node& parent, OnCloned onCloned) {
    if (T* oldest = free.TakeOldest(0)) return oldest;
    if (!single) return nullptr;
    T& clone = FreeObjects<T>::Clone(single, 0, parent);
    onCloned(clone);
    return &clone;
}

}  // namespace corvallen
