#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace corvallen {

/// A scratch behaviour that tries something out whenever its key goes down.
class KeyTrial : public Component {
public:
    explicit KeyTrial(Key key = Key::Space) : m_Key(key) {}

    void OnFrame() override {
        if (Input::KeyDown(m_Key)) Try();
    }

protected:
    virtual void Try() = 0;

private:
    Key m_Key;
};

}  // namespace corvallen
