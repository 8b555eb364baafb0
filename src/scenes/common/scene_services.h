#pragma once

namespace corvallen {

class Node;

/// What a scene with texts starts with, ahead of anything that reads them: its text table, the downloaded texts and
/// lettering, and the loader of remote pictures.
void AddSceneServices(Node& root);

}  // namespace corvallen
