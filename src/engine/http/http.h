#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/routine.h"

namespace corvallen {

/// Form fields, sent URL-encoded in this order.
using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    bool isPost = false;
    Form form;
};

struct HttpProgress {
    bool done = false;
    float fraction = 0;
    /// Empty on success.
    std::string error;
    std::string body;
    /// The answer's HTTP status, or 0 when none came.
    int status = 0;
};

/// Carries requests. The real one speaks http and https only, with limits on time and size; tests wrap it to misbehave.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// The request is dropped when its progress has expired.
    virtual void Start(HttpRequest request, std::weak_ptr<HttpProgress> progress) = 0;
    /// Called once a frame; the only place where progress changes.
    virtual void Poll() = 0;
};

enum class HttpPacing {
    /// `Poll` never blocks.
    Background,
    /// `Poll` finishes what is under way, one request at a time, so that a run on a virtual clock repeats exactly.
    FinishEachFrame,
};
std::unique_ptr<HttpTransport> MakeHttpTransport(HttpPacing pacing);

/// One request under way. Dropping it abandons the request.
///
///     auto transfer = Http::Post(url, form);
///     co_await transfer;
class [[nodiscard]] Transfer final : public Pending {
public:
    explicit Transfer(std::shared_ptr<const HttpProgress> progress) : m_Progress(std::move(progress)) {}

    bool IsDone() const override { return m_Progress->done; }
    /// 0 to 1.
    float Progress() const { return m_Progress->fraction; }
    /// No connection, a time-out or an error status.
    bool Failed() const { return !m_Progress->error.empty(); }
    const std::string& Error() const { return m_Progress->error; }
    /// 0 when no answer came.
    int Status() const { return m_Progress->status; }
    const std::string& Body() const { return m_Progress->body; }

private:
    std::shared_ptr<const HttpProgress> m_Progress;
};

/// The game's HTTP client. An answer never arrives inside the call that sent the request.
class Http : public Service<Http> {
public:
    explicit Http(std::unique_ptr<HttpTransport> transport) : m_Transport(std::move(transport)) {}

    static Transfer Get(std::string url);
    static Transfer Post(std::string url, Form form);

    void Poll() { m_Transport->Poll(); }

private:
    std::unique_ptr<HttpTransport> m_Transport;
};

/// Percent-encodes all but letters, digits, "-._~" and the marks in `kept`.
std::string UrlEncode(std::string_view text, std::string_view kept = {});
/// "a=1&b=2", with names and values encoded.
std::string QueryString(const Form& form, std::string_view kept = {});
/// Begins with the prefix, in any case, and holds no white space or control characters.
bool HasScheme(std::string_view url, std::string_view prefix);
/// An http or https address.
bool IsWebUrl(std::string_view url);

}  // namespace corvallen
