#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "foundation/scrambled.h"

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
    const Row* found = RowWith(rows, key, value);
    return found ? *found : Row{};
}

/// The same for a row whose key is a property: `key` reads it.
template <class Row>
Row FindRow(const std::vector<Row>& rows, int (Row::*key)() const, int value) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return (row.*key)() == value; });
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

/// The same for a row whose key is a property.
template <class Row>
void UpsertRow(std::vector<Row>& rows, const Row& row, int (Row::*key)() const) {
    const auto found = std::ranges::find_if(rows, [&](const Row& old) { return (old.*key)() == (row.*key)(); });
    if (found == rows.end()) {
        rows.push_back(row);
    } else {
        *found = row;
    }
}

/// A row whose first members take the values in order. A number must have the very type that its member holds.
template <class Row, class... Values>
Row RowOf(const Values&... values) {
    const auto held = []<class T>(const T& value) {
        std::conditional_t<std::is_arithmetic_v<T>, Scrambled<T>, T> member;
        return member = value;
    };
    return {held(values)...};
}

}  // namespace corvallen
