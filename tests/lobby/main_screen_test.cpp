#include "support/lobby_test.h"

namespace corvallen {
namespace {

TEST_F(LobbyTest, TheBackKeyClosesTheModeSelectThenAsksToQuit) {
    Play("tap Menu/Ready\nkey back\ngone ModeSelect 0");
    EXPECT_EQ(Alert(), kNoAlert);
    Play("key back");
    EXPECT_EQ(Alert(), Constant::VX730_POPUP_MESSAGE_EXIT);
    Play("key back");
    EXPECT_EQ(Alert(), kNoAlert);
}

}  // namespace
}  // namespace corvallen
