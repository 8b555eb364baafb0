#include "foundation/scrambled.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "foundation/constant.h"

namespace corvallen {
namespace {

constexpr int kFloatDigits = 7;

template <class T>
std::string_view Print(T value, std::span<char> buffer) {
    char* const begin = buffer.data();
    char* const end = begin + buffer.size();
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, float>) {
        // The general format of the printf family, in its upper-case form: "1E+07".
        char* const last = std::to_chars(begin, end, value, std::chars_format::general, kFloatDigits).ptr;
        std::transform(begin, last, begin, [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
        return {begin, last};
    } else {
        return {begin, std::to_chars(begin, end, value).ptr};
    }
}

[[noreturn]] void Damaged() {
    throw std::runtime_error("a scrambled value was damaged, or written under another key");
}

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char kGroupSeparator = ',';
// Room for any float the setter writes, with its group separators.
constexpr std::size_t kLongestFloatText = 32;

/// A float may come with white space around it, a plus sign and group separators, as a number typed by hand would.
float ParseFloat(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) Damaged();
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::array<char, kLongestFloatText> digits;
    if (text.size() > digits.size()) Damaged();
    const auto end = std::ranges::remove_copy(text, digits.begin(), kGroupSeparator);
    float value{};
    if (std::from_chars(digits.data(), end.out, value).ptr != end.out) Damaged();
    return value;
}

template <class T>
T Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        if (text != "True" && text != "False") Damaged();
        return text == "True";
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text);
    } else {
        T value{};
        const char* const end = text.data() + text.size();
        if (std::from_chars(text.data(), end, value).ptr != end) Damaged();
        return value;
    }
}

}  // namespace

template <class T>
T Scrambled<T>::Get() const {
    if (m_Size == 0) return m_Fallback;
    std::array<char, kLongestText> plain;
    return Parse<T>(LoadingWindows::NextD({m_Text.data(), m_Size}, Constant::DefalutAppName, plain));
}

template <class T>
Scrambled<T>& Scrambled<T>::operator=(T value) {
    std::array<char, kLongestText> plain;
    m_Size = LoadingWindows::NextE(Print(value, plain), Constant::DefalutAppName, m_Text).size();
    return *this;
}

template bool Scrambled<bool>::Get() const;
template Scrambled<bool>& Scrambled<bool>::operator=(bool);
template class Scrambled<int>;
template class Scrambled<std::int64_t>;
template class Scrambled<float>;

std::string Scrambled<std::string>::Get() const {
    return empty() ? "" : LoadingWindows::NextD(m_Text, Constant::DefalutAppName);
}

Scrambled<std::string>& Scrambled<std::string>::operator=(std::string_view value) {
    m_Text = LoadingWindows::NextE(value, Constant::DefalutAppName);
    return *this;
}

}  // namespace corvallen
