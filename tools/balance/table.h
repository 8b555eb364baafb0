#pragma once

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "content/files.h"

/// The notation of the balance tables, which content/balance/README.md describes.
namespace corvallen::balance {

/// The document's codes for what is paid or given.
enum Currency { kGold = 1, kCrystals = 2, kMoney = 3, kTorpedoes = 4 };

struct Price {
    int currency;
    int amount;
};

struct Entry;

/// A cell, or a piece of one. Whatever cannot be read as asked throws a BuildError that names file, line and column.
/// `step` is how many times a number's growth applies.
struct Cell {
    std::string place;
    std::string column;
    std::string text;

    bool IsNone() const { return text == "-"; }
    /// Any number, and 0 for none.
    double Number(int step = 0) const;
    double Positive(int step = 0) const;
    /// A number without growth that is whole and within the limits.
    int Whole(int least = 1, int most = INT_MAX) const;
    /// A number that is not negative, rounded.
    int Rounded(int step) const;
    /// In gold or crystals, or also in money. A grown price is rounded to two digits.
    Price AsPrice(int step = 0, bool allowMoney = false) const;
    /// The code of the word that the cell holds.
    int OneOf(const std::map<std::string, int>& codes) const;

    std::vector<Cell> Split(char separator = ' ') const;
    std::pair<Cell, Cell> Pair() const;
    /// "name:amount name", which is empty for none.
    std::vector<Entry> List() const;

    [[noreturn]] void Fail(std::string_view reason) const;
};

struct Entry {
    Cell name;
    int amount;
};

struct Row {
    std::vector<Cell> cells;

    const Cell& operator[](std::string_view column) const;
};

/// The rows under the heading, of which there is at least one.
using Table = std::vector<Row>;

Table ReadTable(const content::Path& file);
/// For a table whose first column is a key, which no two rows may share.
Table ReadKeyedTable(const content::Path& file);
/// For a table whose keys must be the `count` numbers from `first` on, in any order; a count of 0 takes any number.
Table ReadNumberedTable(const content::Path& file, int count = 0, int first = 1);

}  // namespace corvallen::balance
