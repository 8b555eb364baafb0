/*
 * Opens web links and fetches pictures, ignoring an address that `IsWebUrl` refuses.
 */
#include "social/web_content.h"

#include "engine/device/device.h"
#include "engine/http/http.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "foundation/alert/indicator_popup_view.h"

namespace corvallen {

void OpenWebLink(std::string_view url) {
    if (IsWebUrl(url)) Device::OpenUrl(url);
}

Routine FetchPicture(std::string url, PictureView* target, IndicatorPopupView* spinner) {
    // Cleared before the address is checked, so that a refused one also leaves the target blank.
    target->m_Picture = nullptr;
    if (!IsWebUrl(url)) co_return;

    // Shown after the check, so that the early return cannot leave it turning.
    if (spinner) spinner->LoadIndicatorPopupView();
    auto transfer = Http::Get(std::move(url));
    co_await transfer;
    if (!transfer.Failed()) target->m_Picture = Picture::FromBytes(transfer.Body());
    if (spinner) spinner->RemoveIndicatorPopupView();
}

void UsePixelSize(PictureView& view) {
    if (view.m_Picture) view.m_Size = view.m_Picture->Size();
}

}  // namespace corvallen
