#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/http/http.h"
#include "foundation/constant_network.h"

// How a request looks on the wire and how its answer is judged. Only the request manager's own files need this.
namespace corvallen {

struct ClsReturn;

/// Which form fields a service takes, and which of them the checksum covers.
enum class Framing {
    /// mode, head, body, perhaps extend, check over the last three. Only this kind is answered in an envelope.
    Game,
    /// Perhaps mode, then head, body, check over the body.
    HeadAndBody,
    /// body, check.
    Body,
    /// data, check.
    Data,
    /// A plain GET.
    Query,
};

/// What an answer's checksum must cover.
enum class Verify { Nothing, Data, DataAndExtension };

/// Which answers of the game server the debug buffer records.
enum class AnswerTrace { Every, FailuresOnly, None };

struct Request {
    std::string url;
    Framing framing = Framing::Game;
    std::string mode;
    std::string body;
    std::optional<std::string> extend;
    Verify verify = Verify::Nothing;
    /// A refusal of the sequence number gets a code of its own.
    bool sequenced = false;
    /// Neither the body nor the answer may be logged.
    bool secret = false;
    /// Whether a frame passes between building the request and sending it.
    bool waitsFrame = true;
    AnswerTrace answerTrace = AnswerTrace::Every;
    /// In development mode the debug log names the address.
    bool logsAddress = false;
    /// The debug log tells of an unreachable server and of a forged answer.
    bool logsFailures = false;
};

/// The body of a request that has nothing to say.
inline constexpr FixedText kNoBody = "N/A";

/// Both texts are empty unless the code is OK. A side service's whole answer is its `data`.
struct Answer {
    int code = Constant::NETWORK_RESULTCODE_OK;
    std::string data;
    std::string extend;

    bool Ok() const { return code == Constant::NETWORK_RESULTCODE_OK; }
};

Form BuildForm(const Request& request, const std::string& head);
/// An envelope that cannot be read counts as missing data. A game server's answer is also kept in `held`.
Answer ReadAnswer(const Request& request, const Transfer& transfer, ClsReturn& held);

/// Whether the extension is an object in which all these members are whole numbers.
bool HasNumbers(std::string_view extension, std::initializer_list<std::string_view> members);

/// Sets the server clock from an answer, if that is OK and its extension has a time close to ours and all the `counts`.
/// Otherwise gives the answer's failure.
Answer AcceptServerTime(Answer answer, std::initializer_list<std::string_view> counts = {});
/// The same checks, leaving the clock alone.
Answer CheckServerTime(Answer answer, std::initializer_list<std::string_view> counts = {});

}  // namespace corvallen
