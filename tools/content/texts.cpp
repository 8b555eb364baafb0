/*
 * Merges source files of bilingual lines into one table per language. ParseText checks each line
 * and names its place in any error; MergeTexts gathers the results in a map, which both refuses an
 * id used twice and puts the tables in the order of the ids.
 */
#include "content/texts.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace corvallen::content {
namespace {

constexpr std::string_view kMark = "&mark";

struct Text {
    int id = 0;
    std::string korean;
    std::string english;
    std::string place;
};

int CountMarks(std::string_view text) {
    int count = 0;
    for (auto at = text.find(kMark); at != text.npos; at = text.find(kMark, at + 1)) ++count;
    return count;
}

Text ParseText(const SourceLine& source) {
    const auto& [place, line] = source;
    // Exactly two commas are let through, so the find and rfind below land on different ones: in
    // '12,ab,cd' they are at 2 and 5.
    if (const auto columns = std::ranges::count(line, ',') + 1; columns != 3) {
        throw BuildError(place, "{} columns in place of id,Korean,English (a comma in a text is &comma)", columns);
    }
    const auto first = line.find(',');
    const auto second = line.rfind(',');
    Text text{.korean = line.substr(first + 1, second - first - 1), .english = line.substr(second + 1), .place = place};

    const auto [end, error] = std::from_chars(line.data(), &line[first], text.id);
    // The number has to reach up to the comma, so neither '12x' nor an empty id passes.
    if (error != std::errc{} || end != &line[first])
        throw BuildError(place, "'{}' is not an id", line.substr(0, first));
    if (text.korean.empty() || text.english.empty()) throw BuildError(place, "text {} lacks a language", text.id);
    if (CountMarks(text.korean) != CountMarks(text.english)) {
        throw BuildError(place, "text {} has {} &mark in Korean but {} in English", text.id, CountMarks(text.korean),
                         CountMarks(text.english));
    }
    return text;
}

void AddLine(std::string& table, int id, std::string_view text) {
    // The line feed goes before each line but the first, which leaves none at the end.
    table += fmt::format("{}{},{}", table.empty() ? "" : "\n", id, text);
}

}  // namespace

TextTables MergeTexts(std::span<const Path> sources) {
    std::map<int, Text> texts;
    for (const Path& source : sources) {
        for (const SourceLine& line : ReadLines(source)) {
            const Text text = ParseText(line);
            const auto [entry, isNew] = texts.emplace(text.id, text);
            // A failed emplace leaves the earlier text in the map, so the message can name both
            // places.
            if (!isNew) throw BuildError(line.place, "text {} is also at {}", text.id, entry->second.place);
        }
    }
    TextTables tables;
    for (const auto& [id, text] : texts) {
        AddLine(tables.korean, id, text.korean);
        AddLine(tables.english, id, text.english);
    }
    return tables;
}

}  // namespace corvallen::content
