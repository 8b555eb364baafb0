#pragma once

#include "engine/scene/scenes.h"

namespace corvallen {

/// The base of a component that a scene has one of. When the scene has none, the first use adds it.
template <class T>
class MonoSingleton : public Component {
public:
    static T* instance() {
        if (!m_Instance) m_Instance = Scenes::Find<T>();
        if (!m_Instance) SceneRoot().AddChild("Singleton").template Add<T>();
        return m_Instance;
    }

    void OnCreate() override {
        // One that a lookup registered before its creation owns the registration, but its Init does not run.
        if (m_Instance == this) m_HasRegistered = true;
        if (m_Instance) return;
        m_Instance = static_cast<T*>(this);
        m_HasRegistered = true;
        Init();
    }
    void OnQuit() override { m_Instance = Handle<T>{}; }

protected:
    /// Whether this one registered itself when it was created, even if the quit has cleared the registration since.
    bool HasRegistered() const { return m_HasRegistered; }
    /// Runs for the one that registered itself when it was created.
    virtual void Init() {}

private:
    static inline Handle<T> m_Instance;
    bool m_HasRegistered = false;
};

}  // namespace corvallen
