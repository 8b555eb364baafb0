#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

/// Lists a record's members, in the order in which they are written. The keys are the members' names.
///
///     struct Reward {
///         Scrambled<int> Count;
///         std::vector<int> m_Codes;
///         CORVALLEN_RECORD(Count, m_Codes)
///     };
///
/// A record whose keys differ from its names spells the list out: `void Members(auto& visit) { visit("key", Name); }`.
#define CORVALLEN_RECORD(...)                                            \
    void Members(auto& visit) {                                          \
        ::corvallen::record::VisitAll(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

// The strict mapper. A member is an integer, byte, float, flag, text, optional value (null when absent), list, record,
// or a wrapper of one of these. A key that names no member is skipped, an absent key leaves its member alone, and a
// value of the wrong kind fails the whole read, even one that a later value of the same key would replace.
namespace corvallen::record {

/// Takes the first name off a comma-separated list.
std::string_view TakeName(std::string_view& names);

void VisitAll(auto& visit, std::string_view names, auto&... members) {
    (visit(TakeName(names), members), ...);
}

struct AnyVisitor {
    void operator()(std::string_view, auto&) const {}
};

template <class T>
concept Record = requires(T& value, AnyVisitor& visit) {
    value.Members(visit);
};

/// Holds a value in another form, and gives and takes it plain.
template <class T>
concept Wrapper = requires(T& wrapper) {
    { wrapper.Get() } -> std::convertible_to<typename T::value_type>;
    wrapper = wrapper.Get();
};

bool Read(const Json& json, int& value);
/// A whole number from 0 to 255.
bool Read(const Json& json, std::uint8_t& value);
bool Read(const Json& json, std::int64_t& value);
bool Read(const Json& json, float& value);
bool Read(const Json& json, bool& value);
bool Read(const Json& json, std::string& value);
/// Absent for null. A text has an overload of its own, out of line, where g++ 12 sees no false use before setting.
bool Read(const Json& json, std::optional<std::string>& value);
template <class T>
bool Read(const Json& json, std::optional<T>& value);
template <class T>
bool Read(const Json& json, std::vector<T>& list);
template <Record T>
bool Read(const Json& json, T& value);

template <Wrapper T>
bool Read(const Json& json, T& wrapper) {
    typename T::value_type value{};
    if (!Read(json, value)) return false;
    wrapper = value;
    return true;
}

template <class T>
bool Read(const Json& json, std::optional<T>& value) {
    value.reset();
    return json.IsNull() || Read(json, value.emplace());
}

template <class T>
bool Read(const Json& json, std::vector<T>& list) {
    if (!json.IsArray() && !json.IsNull()) return false;
    list.clear();
    list.reserve(json.Items().size());
    for (const Json& item : json.Items()) {
        T element{};
        if (!Read(item, element)) return false;
        list.push_back(std::move(element));
    }
    return true;
}

template <Record T>
bool Read(const Json& json, T& value) {
    bool ok = json.IsObject();
    // A key that comes twice is read twice, in the text's order: the later value wins, and either can fail the read.
    auto visit = [&](std::string_view key, auto& member) {
        for (const auto& [name, found] : json.Members()) {
            if (ok && name == key) ok = Read(found, member);
        }
    };
    value.Members(visit);
    return ok;
}

void Write(std::string& out, int value);
void Write(std::string& out, std::uint8_t value);
void Write(std::string& out, std::int64_t value);
void Write(std::string& out, float value);
void Write(std::string& out, bool value);
void Write(std::string& out, const std::string& value);
void Write(std::string& out, const std::optional<std::string>& value);
template <class T>
void Write(std::string& out, const std::optional<T>& value);
template <class T>
void Write(std::string& out, const std::vector<T>& list);
template <Record T>
void Write(std::string& out, const T& value);

template <Wrapper T>
void Write(std::string& out, const T& wrapper) {
    Write(out, wrapper.Get());
}

template <class T>
void Write(std::string& out, const std::optional<T>& value) {
    if (value) {
        Write(out, *value);
    } else {
        out += "null";
    }
}

template <class T>
void Write(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (const T& element : list) {
        if (out.back() != '[') out += ',';
        Write(out, element);
    }
    out += ']';
}

template <Record T>
void Write(std::string& out, const T& value) {
    out += '{';
    auto visit = [&](std::string_view key, const auto& member) {
        if (out.back() != '{') out += ',';
        out += JsonQuote(key);
        out += ':';
        Write(out, member);
    };
    // One member list serves both directions, so it is not const; this visitor only reads.
    const_cast<T&>(value).Members(visit);
    out += '}';
}

}  // namespace corvallen::record

namespace corvallen {

/// A record, or a list of records, from JSON text.
template <class T>
std::optional<T> ReadRecord(std::string_view text) {
    const auto json = Json::Parse(text);
    T value{};
    if (!json || !record::Read(*json, value)) return std::nullopt;
    return value;
}

template <class T>
std::string WriteRecord(const T& value) {
    std::string out;
    record::Write(out, value);
    return out;
}

}  // namespace corvallen
