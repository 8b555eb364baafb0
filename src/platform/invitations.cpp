/*
 * Imitates a social network's kit by deferring each listener's call to the next frame.
 */
#include "platform/invitations.h"

#include "platform/answer_later.h"

namespace corvallen {

void SocialNetwork::Init(Listener<> done, Listener<bool> /*hideGame*/) {
    AnswerLater([this, done] {
        m_Initialized = true;
        done();
    });
}

void SocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions, Listener<> done) {
    AnswerLater([this, permissions = std::move(permissions), done] {
        // `done` is called even if Init has not answered yet, so only IsLoggedIn tells whether the
        // login took. An empty permission list also leaves the player logged out.
        if (m_Initialized) m_Permissions = permissions;
        done();
    });
}

void SocialNetwork::Send(AppRequest request, Listener<const std::string&> done) {
    LastSent = std::move(request);
    AnswerLater([done] { done(R"({"to":[]})"); });
}

}  // namespace corvallen
