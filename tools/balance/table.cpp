/*
 * Reads tables whose cells are divided by '|' and turns the text of a cell into numbers, prices,
 * codes and lists. ReadTable builds the rows; ReadKeyedTable and ReadNumberedTable each build on
 * the one before and add checks of the first column. The cells keep their place and column, and
 * the pieces that Split makes inherit both, so a failure deep inside a nested reading still points
 * at the right line.
 */
#include "balance/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace corvallen::balance {
namespace {

using content::BuildError;

// Well inside an int, and far beyond any sound value.
constexpr double kLargest = 1e9;

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

std::vector<std::string> Pieces(std::string_view text, char separator) {
    // The `<=` lets a separator at the very end yield a last empty piece: "a|" gives "a" and "".
    // Even an empty text gives one piece, so the result is never empty.
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(Trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

// For amounts from 0 up. The unit grows until at most two digits stand above it: 1357 gets a unit
// of 100, and (1357 + 50) / 100 * 100 is 1400. Below 100 the unit stays 1 and nothing changes.
int RoundedToTwoDigits(int amount) {
    int unit = 1;
    while (amount / unit >= 100) unit *= 10;
    return (amount + unit / 2) / unit * unit;
}

}  // namespace

void Cell::Fail(std::string_view reason) const {
    throw BuildError(place, "{} \"{}\" {}", column, text, reason);
}

// Reads "base", "base+growth" or "base*growth". At step 3, "100+5" gives 115; at step 2, "100*1.1"
// gives 121.
double Cell::Number(int step) const {
    if (IsNone()) return 0;
    const char* const end = text.data() + text.size();
    double value = 0;
    auto read = std::from_chars(text.data(), end, value);
    // When the number ends the text, this reads the string's terminating null, which matches
    // neither sign.
    if (read.ec == std::errc{} && (*read.ptr == '+' || *read.ptr == '*')) {
        const bool adds = *read.ptr == '+';
        double growth = 0;
        read = std::from_chars(read.ptr + 1, end, growth);
        value = adds ? value + growth * step : value * std::pow(growth, step);
    }
    if (read.ec != std::errc{} || read.ptr != end) Fail("is not a number");
    // Negated so that NaN, for which every comparison is false, fails as well.
    if (!(std::abs(value) < kLargest)) Fail("grows too large");
    // Three decimals are kept, which drops the noise that pow leaves in the last binary digits.
    return std::round(value * 1000) / 1000;
}

double Cell::Positive(int step) const {
    const double value = Number(step);
    // Tests the value after rounding, so 0.0004 fails as 0 does, and so does "-".
    if (value <= 0) Fail("must be above 0");
    return value;
}

// Unlike Number, this refuses "-" and any growth, since the digits must reach the end of the text.
int Cell::Whole(int least, int most) const {
    const char* const end = text.data() + text.size();
    int value = 0;
    const auto read = std::from_chars(text.data(), end, value);
    if (read.ec != std::errc{} || read.ptr != end) Fail("is not a whole number");
    if (value < least) Fail(fmt::format("must be at least {}", least));
    if (value > most) Fail(fmt::format("must be at most {}", most));
    return value;
}

int Cell::Rounded(int step) const {
    const double value = Number(step);
    if (value < 0) Fail("must not be negative");
    // Halves round away from zero, so 2.5 becomes 3. Number has kept the value below kLargest, so
    // it fits an int.
    return static_cast<int>(std::lround(value));
}

Price Cell::AsPrice(int step, bool allowMoney) const {
    std::map<std::string, int> currencies{{"gold", kGold}, {"crystals", kCrystals}};
    if (allowMoney) currencies["won"] = kMoney;
    const auto [amount, currency] = Pair();
    // At step 0 the price stays as precise as written: "1234 gold" is 1234. At step 1, "1234*1.1
    // gold" grows to 1357 and is then rounded to 1400.
    return {currency.OneOf(currencies), step == 0 ? amount.Rounded(0) : RoundedToTwoDigits(amount.Rounded(step))};
}

int Cell::OneOf(const std::map<std::string, int>& codes) const {
    if (const auto found = codes.find(text); found != codes.end()) return found->second;
    std::string reason = "is none of:";
    for (const auto& [word, code] : codes) reason += " " + word;
    Fail(reason);
}

std::vector<Cell> Cell::Split(char separator) const {
    std::vector<Cell> cells;
    for (const std::string& piece : Pieces(text, separator)) {
        // Doubled spaces make no extra words, but an empty piece beside another separator is kept,
        // so "name:" still has two halves and its missing amount is reported.
        if (!piece.empty() || separator != ' ') cells.push_back({place, column, piece});
    }
    return cells;
}

std::pair<Cell, Cell> Cell::Pair() const {
    const std::vector<Cell> words = Split();
    if (words.size() != 2) Fail("must be two words");
    return {words[0], words[1]};
}

std::vector<Entry> Cell::List() const {
    std::vector<Entry> entries;
    if (IsNone()) return entries;
    for (const Cell& word : Split()) {
        const std::vector<Cell> halves = word.Split(':');
        if (halves.size() > 2) word.Fail("must be name:amount");
        // A name alone counts once: "a:3 b" gives 3 and 1. An amount of 0 fails, as Whole starts
        // at 1 by default.
        entries.push_back({halves[0], halves.size() == 2 ? halves[1].Whole() : 1});
    }
    return entries;
}

const Cell& Row::operator[](std::string_view column) const {
    const auto found = std::ranges::find(cells, column, &Cell::column);
    if (found == cells.end()) throw BuildError(cells.front().place, "the table has no column {}", column);
    return *found;
}

Table ReadTable(const content::Path& file) {
    const std::vector<content::SourceLine> lines = content::ReadLines(file);
    if (lines.size() < 2) throw BuildError(file.string(), "the table has no rows");
    const std::vector<std::string> columns = Pieces(lines.front().text, '|');

    Table table;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::vector<std::string> texts = Pieces(line->text, '|');
        if (texts.size() != columns.size()) {
            throw BuildError(line->place, "{} cells under {} columns", texts.size(), columns.size());
        }
        Row row;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].empty() && table.empty())
                throw BuildError(line->place, "{} has nothing to repeat", columns[i]);
            // An empty cell repeats the one above, which has itself been filled already, so a
            // value carries down over several rows. The place is still that of this line.
            row.cells.push_back({line->place, columns[i], texts[i].empty() ? table.back().cells[i].text : texts[i]});
        }
        table.push_back(std::move(row));
    }
    return table;
}

Table ReadKeyedTable(const content::Path& file) {
    Table table = ReadTable(file);
    std::set<std::string> keys;
    for (const Row& row : table) {
        // An empty key repeats the one above and therefore fails here too.
        if (!keys.insert(row.cells.front().text).second) row.cells.front().Fail("is defined twice");
    }
    return table;
}

Table ReadNumberedTable(const content::Path& file, int count, int first) {
    Table table = ReadKeyedTable(file);
    const int rows = static_cast<int>(table.size());
    for (const Row& row : table) {
        const Cell& key = row.cells.front();
        // Repeats are already refused, so a number this high means that a lower one is missing:
        // keys 1, 2 and 4 make three rows, and 4 fails against 1 + 3.
        if (key.Whole(first) >= first + rows) key.Fail("comes after a gap in the numbers");
    }
    if (count != 0 && rows != count)
        throw BuildError(table.back().cells.front().place, "the game needs {} rows here", count);
    return table;
}

}  // namespace corvallen::balance
