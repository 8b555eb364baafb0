/*
 * Starts the whole game once, plays a script until there is a veteran, and keeps that player as
 * JSON. The fuzz targets then call ResetPlayer and Make in turn: the first puts the veteran back,
 * the second loads a scene and taps through its buttons. The network wrapper stands between the
 * game and its transport the whole time, and its list of sent requests starts anew with each
 * reset.
 */
#include "soak/fuzz/tour.h"

#include "drive/script.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"

namespace corvallen::fuzz {
namespace {

using namespace Constant;

/// Until a popup has opened, or a few requests in a row have been answered.
constexpr float kSecondsPerTap = 0.35f;
/// The count-down and the first wave.
constexpr float kBattleSeconds = 8;

}  // namespace

Tour::Tour() {
    // Set before the driver is built, because the game may send requests from its first moment.
    // Addresses that are not the game server's are turned to a path on that server.
    m_Network.divert = [](HttpRequest& request) {
        if (!request.url.starts_with(ServerAddress(""))) request.url = ServerAddress("nowhere");
    };
    m_Driver.emplace(DriverOptions{.game = {.dataDir = m_Profile.Path()},
                                   .wrapTransport = [this](auto real) { return m_Network.Around(std::move(real)); }});
    RunScript(*m_Driver, std::filesystem::path(CORVALLEN_ROADS_DIR) / "steps/veteran.road");
    m_Veteran = Managers::UserData()->GetUserDataStruct().ToJson();
    // Comes last, so that whatever goes wrong in the script is still logged.
    m_Silence.emplace([](Log::Level, std::string_view) {});
}

std::span<const Tour::Visit> Tour::Visits() {
    // The place in this list is part of the fuzz inputs, whose first byte picks a visit modulo the
    // count. A new or moved entry gives stored inputs another visit. The balance seeds also count
    // on visits 1 to 3 and on the battle being last.
    static const Visit kVisits[] = {
        {"Main", {"EventPopup/Frame/Close", "Banner"}},
        {"Ranking", {"Tabs/Flagship", "UpgradeGold", "Tabs/Captain", "CharacterPanel/Next"}},
        {"Ranking", {"Tabs/Escorts", "Escort2/Equip", "NormalDraw"}},
        {"Ranking", {"Menu/Ready", "ModeSelect/Frame/Stage", "Stage1", "Items/Shout"}},
        {"Ranking", {"Menu/Mail", "Message1/Receive"}},
        {"Ranking", {"Menu/WorldRanking"}},
        {"Ranking", {"TopBar/Crystals", "CrystalShelf/Row1"}},
        {"Ranking", {"Menu/Ready", "ModeSelect/Frame/Pvp", "Bar/Ranking", "Places/ShowFriends", "Bar/History"}},
        {"Ranking", {"Menu/Ready", "ModeSelect/Frame/Pvp", "Opponent1/Fight", "Detail/Fight"}},
        {"GameMain"},
    };
    return kVisits;
}

void Tour::Make(const Visit& visit) {
    UserDataManager& player = *Managers::UserData();
    if (visit.scene == SCENE_Main) player.UserID.clear();
    // The battle visit loads its scene directly, without the menus where a player would pick
    // these, so they must be set before the load.
    player.SelectedGameType = VX730_GAMEMODE_STAGE_NORMAL;
    player.SelectedStageIndex = 2;
    Scenes::Load(visit.scene);
    m_Driver->Wait(kSecondsPerTap);
    for (const char* button : visit.buttons) {
        try {
            m_Driver->Tap(button);
        } catch (const DriveError&) {
            // A button that cannot be tapped is passed over without a wait, and the next is tried.
            // Other exceptions go through to the fuzzer.
            continue;
        }
        m_Driver->Wait(kSecondsPerTap);
    }
    // Asks for the scene reached and not the one loaded, so that a visit that has tapped its way
    // into a battle stays for it as well.
    if (Scenes::CurrentName().starts_with(SCENE_GameMain)) m_Driver->Wait(kBattleSeconds);
    DrawList().Build(kScreenSize);
}

void Tour::ResetPlayer() {
    UserDataStruct document = UserDataStruct::FromJson(m_Veteran).value();
    // Server and client both get the veteran. With only one of them reset, a save or login during
    // the visit could bring back data from the last input.
    m_Driver->GetGame().HostedServer()->StoreDocument(Md5Hex(Device::UniqueId()), m_Veteran);
    Managers::UserData()->SetUserDataStruct(document);
    Managers::UserData()->SetServerTime(fmt::format(R"({{"ServerTime":{}}})", Device::UnixTime()));
    m_Network.sent.clear();
}

}  // namespace corvallen::fuzz
