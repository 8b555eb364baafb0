/*
 * Runs each callback as a routine on one messenger component, which waits a frame and then calls
 * it. The messenger's node is made on first use and kept across scenes.
 */
#include "platform/answer_later.h"

#include "engine/scene/component.h"

namespace corvallen {
namespace {

class Messenger : public Component {};

Routine Deliver(std::function<void()> answer) {
    co_await NextFrame{};
    answer();
}

}  // namespace

void AnswerLater(std::function<void()> answer) {
    static Handle<Messenger> messenger;
    if (!messenger) {
        Node& node = SceneRoot().AddChild("PlatformMessenger");
        node.KeepAcrossScenes();
        messenger = node.Add<Messenger>();
    }
    messenger->StartRoutine(Deliver(std::move(answer)));
}

}  // namespace corvallen
