#include "engine/http/http.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace corvallen {
namespace {

Transfer Send(HttpTransport& transport, HttpRequest request) {
    auto progress = std::make_shared<HttpProgress>();
    transport.Start(std::move(request), progress);
    return Transfer(std::move(progress));
}

}  // namespace

Transfer Http::Get(std::string url) {
    return Send(*Current().m_Transport, {.url = std::move(url)});
}

Transfer Http::Post(std::string url, Form form) {
    return Send(*Current().m_Transport, {.url = std::move(url), .isPost = true, .form = std::move(form)});
}

std::string UrlEncode(std::string_view text, std::string_view kept) {
    constexpr std::string_view kUnreservedMarks = "-._~";
    std::string encoded;
    for (const unsigned char byte : text) {
        const bool mark = kUnreservedMarks.find(byte) != kUnreservedMarks.npos || kept.find(byte) != kept.npos;
        if ((byte < 0x80 && std::isalnum(byte)) || mark) {
            encoded += static_cast<char>(byte);
        } else {
            fmt::format_to(std::back_inserter(encoded), "%{:02X}", byte);
        }
    }
    return encoded;
}

std::string QueryString(const Form& form, std::string_view kept) {
    std::string query;
    for (const auto& [name, value] : form) {
        if (!query.empty()) query += '&';
        query += UrlEncode(name, kept) + '=' + UrlEncode(value, kept);
    }
    return query;
}

bool HasScheme(std::string_view url, std::string_view prefix) {
    const auto isSpaceOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
    return ToLower(url.substr(0, prefix.size())) == prefix && std::ranges::none_of(url, isSpaceOrControl);
}

bool IsWebUrl(std::string_view url) {
    return HasScheme(url, "http://") || HasScheme(url, "https://");
}

}  // namespace corvallen
