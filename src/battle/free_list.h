#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/scene/component.h"

namespace corvallen {

template <class T, class Kind>
class FreeList;

/// A component whose object a `FreeList` hands out again and again.
class Reusable : public Component {
public:
    /// It has been returned and not taken again.
    bool IsFree() const { return m_Free; }

private:
    template <class T, class Kind>
    friend class FreeList;

    int m_Kind = 0;
    bool m_Free = false;
    Handle<Reusable> m_NextFree;
};

/// Templates by kind, and the returned objects of each kind, oldest first. It clones only when none is waiting, and
/// otherwise neither allocates nor searches. The objects belong to the scene; `T` derives from `Reusable`.
template <class T, class Kind = int>
class FreeList {
public:
    /// The first template of a kind is the one that counts.
    void AddTemplate(Kind kind, Template<T> build) { m_Shelves.try_emplace(static_cast<int>(kind), std::move(build)); }
    bool HasTemplate(Kind kind) const { return m_Shelves.contains(static_cast<int>(kind)); }

    /// A hidden object for the caller to place and show; null for a kind without a template. A new one becomes a
    /// child of `parent` and is given to `onCloned` first.
    template <class OnCloned>
    T* Take(Kind kind, Node& parent, OnCloned onCloned) {
        const auto found = m_Shelves.find(static_cast<int>(kind));
        if (found == m_Shelves.end()) return nullptr;
        Shelf& shelf = found->second;

        if (Reusable* oldest = shelf.oldest) {
            shelf.oldest = std::exchange(oldest->m_NextFree, nullptr);
            oldest->m_Free = false;
            return static_cast<T*>(oldest);
        }
        auto root = std::make_unique<Node>("Clone");
        T& clone = shelf.build(*root);
        static_cast<Reusable&>(clone).m_Kind = found->first;
        root->SetActive(false);
        parent.Adopt(std::move(root));
        onCloned(clone);
        return &clone;
    }
    T* Take(Kind kind, Node& parent) {
        return Take(kind, parent, [](T&) {});
    }

    /// Hides an object that `Take` gave out and keeps it for later. A second return does nothing and gives false.
    bool Return(T& object) {
        Reusable& returned = object;
        if (returned.m_Free) return false;
        returned.m_Free = true;
        returned.SetActive(false);

        Shelf& shelf = m_Shelves.at(returned.m_Kind);
        (shelf.oldest && shelf.newest ? shelf.newest->m_NextFree : shelf.oldest) = returned;
        shelf.newest = returned;
        return true;
    }

private:
    struct Shelf {
        explicit Shelf(Template<T> builder) : build(std::move(builder)) {}

        Template<T> build;
        Handle<Reusable> oldest;
        Handle<Reusable> newest;
    };

    std::map<int, Shelf> m_Shelves;
};

}  // namespace corvallen
