/*
 * Opens the PVP screen through the lobby's own menus, then lets a test reach the screen, the data
 * store behind it and single nodes by path. The text and sprite helpers go through the same
 * lookup, so a wrong path ends a test with the path in its message.
 */
#pragma once

#include <fmt/format.h>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "online/pvp/pvp_data_manager.h"
#include "social/pvp/pvp_ui.h"
#include "support/lobby_test.h"

namespace corvallen {

/// A new player on the PVP screen, at the recommended opponents.
class PvpScreenTest : public LobbyTest {
protected:
    PvpScreenTest() { Play("tap Menu/Ready\ntap ModeSelect/Frame/Pvp\nawait PvpScreen 1\nsettle"); }

    static PVPUI& Screen() { return *Lobby().m_PVPUI; }
    static PVPDataManager& Store() { return *PVPDataManager::Instance(); }

    // Index 5 gives user index 1005 and the nickname Stranger005.
    static UserInfoData Stranger(int index) {
        UserInfoData player;
        player.UserIndex(1000 + index);
        player.UserNickName = fmt::format("Stranger{:03}", index);
        return player;
    }

    /// A node of the screen, by its path from there.
    static Node& Part(const std::string& path) {
        Node* node = Screen().GetNode().Find(path);
        if (!node) throw DriveError("the screen has no " + path);
        return *node;
    }
    static std::string TextAt(const std::string& path) { return Part(path).Get<Label>()->PlainText(); }
    static std::string SpriteAt(const std::string& path) { return Part(path).Get<Sprite>()->SpriteName(); }

    // The alert is checked before the tap, because the tap closes it.
    void Dismiss(int alertType) {
        EXPECT_EQ(Alert(), alertType);
        Play("tap AlertBox/Frame/Ok\nsettle");
    }
};

}  // namespace corvallen
