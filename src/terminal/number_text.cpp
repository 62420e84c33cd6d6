#include "terminal/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "terminal/money.h"

namespace sarvento {
namespace {

template <typename Number>
std::optional<Number> readNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return std::nullopt;
    return negative ? -number : number;
}

}  // namespace

std::optional<std::int64_t> readInteger(std::string_view text) {
    const auto number = readNumber<std::int64_t>(text);
    return number && std::abs(*number) <= largestNumber ? number : std::nullopt;
}

std::optional<double> readReal(std::string_view text) {
    return readNumber<double>(text);
}

std::string writeReal(double number) {
    if (number == 0) return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 40> buffer{};
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::string text(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format).ptr);
    if (const auto padded = text.find("e-0"); padded != std::string::npos) text.erase(padded + 2, 1);
    return text;
}

std::vector<std::string_view> splitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

}  // namespace sarvento
