#pragma once

#include <optional>
#include <string>

#include "server/call.h"

namespace corvallen::server {

std::optional<PlayerId> FindPlayer(Database& db, const std::string& deviceId);

/// The request's sender. A new one gets the starting document and the welcome gifts.
PlayerId FindOrEnrolPlayer(Call& call);

/// Adds the seed's rivals to the players and the world ranking, or brings them up to date.
void EnrolRivals(Database& db, const Seed& seed);

std::string LoadDocument(Database& db, PlayerId player);
int StoredSequence(Call& call);

/// Stores the sender's save document as the text it came in, along with what other players may see of it.
void WriteDocument(Call& call, const Json& document, const std::string& text);

}  // namespace corvallen::server
