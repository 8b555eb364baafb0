#pragma once

namespace corvallen {

/// Without a GPU, Mesa fills pixels on a thread for every processor, and the game's thread, which lists a frame's
/// quads while the first of them are filled, then takes turns on a processor with one of those threads. Unless the
/// user has set the number of filling threads, this leaves the game a processor of its own. It takes effect only
/// before the first window opens, and a GPU's driver ignores it.
void LeaveAProcessorForTheGame();

}  // namespace corvallen
