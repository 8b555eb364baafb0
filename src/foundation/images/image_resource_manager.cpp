#include "foundation/images/image_resource_manager.h"

#include "engine/core/random.h"
#include "engine/http/http.h"
#include "engine/render/picture.h"

namespace corvallen {
namespace {

constexpr int kLoadingTipCount = 4;
constexpr int kOpponentTeam = 2;

}  // namespace

void ImageResourceManager::OnCreate() {
    CacheInstance(*this);
    StartRoutine(ServeQueue());
}

// The addresses come from other players' records: one that is not on the web would read a file of this device.
void ImageResourceManager::AddQueue(std::string url, PictureView* target) {
    if (!IsWebUrl(url)) return;
    m_StringUrlQueue.push_back(std::move(url));
    m_ObjectQueue.emplace_back(target);
}

void ImageResourceManager::SetImage(std::string_view /*url*/, PictureView* target, std::shared_ptr<Picture> picture) {
    if (target) target->m_Picture = std::move(picture);
}

Routine ImageResourceManager::ServeQueue() {
    while (true) {
        if (!m_StringUrlQueue.empty()) {
            auto serve = Serve(std::move(m_StringUrlQueue.front()), m_ObjectQueue.front());
            m_StringUrlQueue.pop_front();
            m_ObjectQueue.pop_front();
            co_await serve;
        }
        co_await NextFrame{};
    }
}

Routine ImageResourceManager::Serve(std::string url, Handle<PictureView> target) {
    if (!m_ImageDictionary.contains(url)) {
        auto transfer = Http::Get(url);
        co_await transfer;
        auto picture = transfer.Failed() ? nullptr : Picture::FromBytes(transfer.Body());
        if (!picture) co_return;
        m_ImageDictionary[url] = std::move(picture);
    }
    SetImage(url, target, m_ImageDictionary[url]);
}

std::string ImageResourceManager::Numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

std::string ImageResourceManager::GetWorldRankingCharacterImage(std::string_view character) {
    return std::string("rank_cha_").append(character);
}

std::string ImageResourceManager::GetFlagSpriteName(std::string_view countryCode) {
    return std::string("flag_").append(countryCode.empty() ? "kr" : countryCode);
}

std::string ImageResourceManager::GetRandomLoadingTipSpriteName() {
    return Numbered("loading_tip_", Random::Range(1, kLoadingTipCount + 1));
}

std::string ImageResourceManager::GetGamePlayMineSpriteName(int teamIndex) {
    return teamIndex == kOpponentTeam ? "mine2" : "bomb_red";
}

}  // namespace corvallen
