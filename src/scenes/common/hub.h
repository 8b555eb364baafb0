#pragma once

namespace corvallen {

class Node;

/// The node with the managers that outlive every scene. Build it once in a run.
Node& BuildHub(Node& root);

}  // namespace corvallen
