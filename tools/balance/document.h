#pragma once

#include <string>

#include "content/files.h"

namespace corvallen::balance {

enum class Language { Korean, English };

/// Checks the tables in `folder` and gives the balance document's JSON text. `texts` is the source of the texts that
/// they name. The game only ever reads a document's "Ko" columns, so those hold the texts of `language`.
std::string BuildDocument(const content::Path& folder, const content::Path& texts, Language language);

}  // namespace corvallen::balance
