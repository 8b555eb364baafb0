/*
 * Reads the outside services' ids and the store's signing key from the settings once, while the
 * services are being constructed.
 */
#include "platform/platform_services.h"

#include "engine/storage/settings.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

ServiceIds ReadIds(const Settings& settings) {
    ServiceIds ids{.oneStoreApp = settings.Text("one_store_app_id"),
                   .adUnit = settings.Text("ad_unit_id"),
                   .adTestDevices = Split(settings.Text("ad_test_devices"), ','),
                   .invitationImageUrl = settings.Text("invitation_image_url")};
    // Empty entries are not devices: "a,,b" must leave just "a" and "b".
    std::erase(ids.adTestDevices, "");
    return ids;
}

}  // namespace

PlatformServices::PlatformServices(const Settings& settings)
    : Ids(ReadIds(settings)), Store(settings.Text("receipt_validator_key")) {}

}  // namespace corvallen
