/*
 * Answers the requests a game sends before login: host, connection data with banner and popups,
 * and balance document. Handlers build replies from the request, the seed, the database or a
 * content file, and throw Refusal when they cannot serve one. The request's language selects both
 * pictures and balance, so an upload through MakeBalanceData is what ReadBalanceData finds first
 * for that language.
 */
#include "server/title.h"

#include <fmt/format.h>

namespace corvallen::server {
namespace {

std::string PictureUrl(const Call& call, const Words& picture) {
    return fmt::format("http://{}{}", call.request.host, picture.In(call.request.language));
}

// The caller names the index field because the lists differ in it: "Index" in GetConData,
// "PopUpIndex" in PopupInfo. An index of 7 goes out as the text "7".
Json PopupList(const Call& call, const std::vector<Popup>& popups, const char* indexKey) {
    Json list = Json::array();
    for (const Popup& popup : popups) {
        list.push_back({{indexKey, std::to_string(popup.index)},
                        {"ImageURL", PictureUrl(call, popup.picture)},
                        {"LinkURL", popup.link}});
    }
    return list;
}

// Every language but Korean yields "ENG". The code is both the database key and part of a file
// name, as in balance_KR.json, so the two must change together.
const char* LanguageCode(const Call& call) {
    return call.request.language == Language::Korean ? "KR" : "ENG";
}

}  // namespace

Reply Discover(Call& call) {
    return {call.request.host};
}

Reply GetConData(Call& call) {
    const Seed& seed = call.seed;
    const Json data = {{"CurrentVersion", seed.current_version},
                       {"DownloadURL", seed.download_url},
                       {"ImageBannerEnable", seed.banner.enabled},
                       {"ImageBannerURL", PictureUrl(call, seed.banner.picture)},
                       {"ImageBannerLink", seed.banner.link},
                       {"ImageBannerLinkEnable", true},
                       {"ImageBannerType", seed.banner.type},
                       {"ImageBannerEventIndex", std::to_string(seed.banner.event_index)},
                       {"PopUpNoticeList", PopupList(call, seed.notices, "Index")},
                       {"PopUpEventList", PopupList(call, seed.events, "Index")}};
    return {Dump(data), {{"CrossPopOptionKey", 0}}};
}

Reply PopupInfo(Call& call) {
    return {Dump({{"status", 1}, {"PopUpList", PopupList(call, call.seed.cross_promotions, "PopUpIndex")}})};
}

Reply ReadBalanceData(Call& call) {
    Rows uploaded = call.db.Query("SELECT document FROM uploaded_balances WHERE language = ?", LanguageCode(call));
    if (uploaded.Next()) return {uploaded.Text("document")};
    std::optional<std::string> built =
        ReadFile(call.options.contentDir / "server" / fmt::format("balance_{}.json", LanguageCode(call)));
    if (!built) throw Refusal("NO_BALANCE_DATA");
    return {std::move(*built)};
}

Reply MakeBalanceData(Call& call) {
    // Tested before the write, so a refused upload leaves the stored document untouched.
    if (!call.options.allowMakeBalanceData) throw Refusal("NOT_ALLOWED");
    call.db.Run("REPLACE INTO uploaded_balances (language, document) VALUES (?, ?)", LanguageCode(call),
                Field(call.request.form, "body"));
    return {};
}

}  // namespace corvallen::server
