#pragma once

namespace corvallen {

class Node;

/// Gives the hub's node the online components that the hub has no getter for and that must outlive every scene: the
/// PVP store, the world ranking, analytics and the bridges to the plug-ins. Each is reached through its `Instance()`.
void AddOnlineServices(Node& hub);

}  // namespace corvallen
