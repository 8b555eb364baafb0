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
    StartRoutine(ServeQueue());
}

void ImageResourceManager::AddQueue(std::string url, PictureView* target) {
    if (IsWebUrl(url)) m_Queue.push_back({std::move(url), target});
}

void ImageResourceManager::SetImage(PictureView* target, std::shared_ptr<Picture> picture) {
    if (target) target->m_Picture = std::move(picture);
}

Routine ImageResourceManager::ServeQueue() {
    while (true) {
        if (!m_Queue.empty()) {
            auto serve = Serve(std::move(m_Queue.front()));
            m_Queue.pop_front();
            co_await serve;
        }
        co_await NextFrame{};
    }
}

Routine ImageResourceManager::Serve(Wish wish) {
    if (!m_ImageDictionary.contains(wish.url)) {
        auto transfer = Http::Get(wish.url);
        co_await transfer;
        auto picture = transfer.Failed() ? nullptr : Picture::FromBytes(transfer.Body());
        if (!picture) co_return;
        m_ImageDictionary[wish.url] = std::move(picture);
    }
    SetImage(wish.target, m_ImageDictionary[wish.url]);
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
