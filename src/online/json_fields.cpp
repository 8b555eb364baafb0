/*
 * Joins members already written as text into one JSON object.
 */
#include "online/json_fields.h"

namespace corvallen {

std::string JsonObjectText(const JsonFields& fields, std::string_view separator) {
    std::string text = "{";
    for (const JsonField& field : fields) {
        // Size 1 is the brace alone, so the first member gets no separator.
        if (text.size() > 1) text += separator;
        text += field.Text();
    }
    return text + '}';
}

}  // namespace corvallen
