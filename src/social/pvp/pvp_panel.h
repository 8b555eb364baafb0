#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// The PVP screen or a part of it. It is made with the lobby, and keeps its content while it is hidden.
class PVPPanel : public Component {
public:
    void ShowUI() { SetActive(true); }
    void RemoveUI() { SetActive(false); }
};

/// A panel whose close button leads to the recommended opponents, wherever the player came from.
class ClosablePVPPanel : public PVPPanel {
public:
    void OnClickCloseButton();
};

}  // namespace corvallen
