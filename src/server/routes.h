#pragma once

#include <string_view>

#include "server/call.h"

namespace corvallen::server {

/// How a request is signed and how its answer is framed.
enum class Protocol {
    /// Signed over head, body and extend; the answer is the envelope, signed over data and extend.
    Game,
    /// Like `Game`, but the answer has no extension.
    Balance,
    /// Signed over the body alone.
    Service,
    /// Signed over the field "data", which is its body.
    Promotion,
    Unsigned,
};

/// Whose request it is: nobody's, a device's as the header names it, or that device's player's, who is enrolled first.
enum class Sender { Anyone, Device, Player };

enum class Body { Ignored, Object, List };

enum class Method { Get, Post };

/// Whether a handler writes, and so runs alone, or only reads, and so runs beside the others on a snapshot.
enum class Access { Writes, Reads };

/// One kind of request. An empty mode stands for every mode of the path.
struct Route {
    Method method;
    std::string_view path;
    std::string_view mode;
    Protocol protocol;
    Sender sender;
    Body body;
    Reply (*handler)(Call&);
    Access access = Access::Writes;
};

const Route* FindRoute(Method method, std::string_view path, std::string_view mode);
bool HasRoutes(Method method, std::string_view path);

}  // namespace corvallen::server
