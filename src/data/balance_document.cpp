/*
 * Converts the whole document to and from JSON text through its Members mapping.
 */
#include "data/balance_document.h"

namespace corvallen {

std::optional<GameBalanceDataStruct> GameBalanceDataStruct::FromJson(std::string_view text) {
    return ReadRecord<GameBalanceDataStruct>(text);
}

std::string GameBalanceDataStruct::ToJson() const {
    return WriteRecord(*this);
}

}  // namespace corvallen
