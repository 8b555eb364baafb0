#pragma once

#include <algorithm>
#include <vector>

namespace corvallen {

/// The first row whose `key` member equals `value`, or null.
template <class Rows, class Key>
auto* RowWith(Rows& rows, Key key, int value) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row.*key == value; });
    return found == rows.end() ? nullptr : &*found;
}

/// A copy of the first row whose `key` member equals `value`, or a row of defaults.
template <class Row, class Key>
Row FindRow(const std::vector<Row>& rows, Key Row::*key, int value) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.*key == value; });
    return found == rows.end() ? Row{} : *found;
}

/// The same for a table with two keys.
template <class Row, class Key>
Row FindRow(const std::vector<Row>& rows, Key Row::*key, int value, Key Row::*key2, int value2) {
    const auto found =
        std::ranges::find_if(rows, [&](const Row& row) { return row.*key == value && row.*key2 == value2; });
    return found == rows.end() ? Row{} : *found;
}

/// Replaces the first row that agrees with `row` in all `keys`, or appends it.
template <class Row, class... Keys>
void UpsertRow(std::vector<Row>& rows, const Row& row, Keys Row::*... keys) {
    const auto found = std::ranges::find_if(rows, [&](const Row& old) { return ((old.*keys == row.*keys) && ...); });
    if (found == rows.end()) {
        rows.push_back(row);
    } else {
        *found = row;
    }
}

}  // namespace corvallen
