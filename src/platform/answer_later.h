#pragma once

#include <functional>

namespace corvallen {

/// Runs `answer` on the next frame, whatever the scene and the time scale. It is dropped if the engine ends first.
void AnswerLater(std::function<void()> answer);

}  // namespace corvallen
