#pragma once

#include <algorithm>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/text/strings.h"
#include "foundation/constant.h"
#include "foundation/tampering.h"

namespace corvallen {

/// Lets a test of the whole game answer some requests in the server's place. It must outlive the game.
struct StagedNetwork : Tampering {
    /// For `GameTest::Start`.
    DriverOptions Options() {
        DriverOptions options;
        options.wrapTransport = [this](std::unique_ptr<HttpTransport> real) {
            return std::make_unique<TamperedTransport>(*this, std::move(real));
        };
        return options;
    }

    /// A successful answer of the game server's, with its checksum.
    void Sign(const std::string& part, const std::string& data, std::string_view moreExtension = {}) {
        const std::string extension =
            fmt::format(R"({{"ServerTime":{},"MessageCount":0{}}})", Device::UnixTime(), moreExtension);
        Answer(part,
               fmt::format(R"({{"result":true,"error_msg":"","data":{},"extend":{},"check":"{}"}})", JsonQuote(data),
                           JsonQuote(extension), Md5Hex(data + extension + Constant::CHECKSUM_Key)));
    }

    long Requests(const std::string& part) const {
        return std::ranges::count_if(urls, [&](const std::string& url) { return url.find(part) != std::string::npos; });
    }
};

}  // namespace corvallen
