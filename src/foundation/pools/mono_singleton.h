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
        if (m_Instance && m_Instance != this) return;
        m_Instance = static_cast<T*>(this);
        Init();
    }

protected:
    /// Null when none has been created or looked up in this scene.
    static T* Registered() { return m_Instance; }
    /// Runs for the registered one only.
    virtual void Init() {}

private:
    static inline Handle<T> m_Instance;
};

}  // namespace corvallen
