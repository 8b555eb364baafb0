#include <algorithm>
#include <list>

#include <curl/curl.h>

#include "engine/http/http.h"

namespace corvallen {
namespace {

constexpr long kConnectSeconds = 10;
/// A request fails when nothing has moved for this long, and at the latest after `kLongestSeconds`.
constexpr long kStallSeconds = 15;
constexpr long kLongestSeconds = 120;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLargestBody = 32 << 20;
constexpr int kPollMilliseconds = 100;

template <auto kFree>
struct FreeWith {
    void operator()(auto* pointer) const { kFree(pointer); }
};

/// One request on the wire.
class Exchange {
public:
    Exchange(CURLM* multi, const HttpRequest& request, std::weak_ptr<HttpProgress> progress)
        : m_Multi(multi), m_Progress(std::move(progress)) {
        CURL* easy = m_Easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, kLongestSeconds);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_Body);
        if (request.isPost) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, QueryString(request.form).c_str());
        curl_multi_add_handle(m_Multi, easy);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() { curl_multi_remove_handle(m_Multi, m_Easy.get()); }

    bool Is(CURL* easy) const { return m_Easy.get() == easy; }
    bool IsAbandoned() const { return m_Progress.expired(); }

    void ReportProgress() const {
        curl_off_t total = 0;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        const auto progress = m_Progress.lock();
        if (progress && total > 0) progress->fraction = static_cast<float>(m_Body.size()) / static_cast<float>(total);
    }

    void Finish(CURLcode result) {
        const auto progress = m_Progress.lock();
        if (!progress) return;
        long status = 0;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        *progress = {.done = true, .fraction = 1, .status = static_cast<int>(status)};
        if (result == CURLE_OK) {
            progress->body = std::move(m_Body);
        } else {
            progress->error = curl_easy_strerror(result);
        }
    }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, std::string* body) {
        if (body->size() + size > kLargestBody) return 0;
        body->append(data, size);
        return size;
    }

    CURLM* m_Multi;
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> m_Easy{curl_easy_init()};
    std::weak_ptr<HttpProgress> m_Progress;
    std::string m_Body;
};

class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(HttpPacing pacing) : m_Pacing(pacing) {}

    void Start(HttpRequest request, std::weak_ptr<HttpProgress> progress) override {
        m_Waiting.emplace_back(std::move(request), std::move(progress));
    }

    void Poll() override {
        for (auto& [request, progress] : std::exchange(m_Waiting, {})) {
            if (progress.expired()) continue;
            m_Exchanges.emplace_back(m_Multi.get(), request, std::move(progress));
            if (m_Pacing == HttpPacing::FinishEachFrame) FinishAll();
        }
        Advance();
    }

private:
    void FinishAll() {
        for (Advance(); !m_Exchanges.empty(); Advance()) {
            curl_multi_poll(m_Multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    void Advance() {
        m_Exchanges.remove_if([](const Exchange& exchange) { return exchange.IsAbandoned(); });
        if (m_Exchanges.empty()) return;
        int left = 0;
        curl_multi_perform(m_Multi.get(), &left);
        while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &left)) {
            const auto ended = std::ranges::find_if(m_Exchanges, [&](auto& e) { return e.Is(message->easy_handle); });
            ended->Finish(message->data.result);
            m_Exchanges.erase(ended);
        }
        for (const Exchange& exchange : m_Exchanges) exchange.ReportProgress();
    }

    HttpPacing m_Pacing;
    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> m_Multi{curl_multi_init()};
    std::vector<std::pair<HttpRequest, std::weak_ptr<HttpProgress>>> m_Waiting;
    std::list<Exchange> m_Exchanges;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport(HttpPacing pacing) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransport>(pacing);
}

}  // namespace corvallen
