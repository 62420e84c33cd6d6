#include "terminal/number_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "terminal/money.h"

namespace sarvento {
namespace {

/// Below this, every whole and half number is exact, and the shortest text of each is its own digits.
constexpr double exactHalves = 0x1p52;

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

NumberWriter& NumberWriter::integer(std::int64_t number) {
    advanceTo(std::to_chars(end(), room_.data() + room_.size(), number));
    return *this;
}

NumberWriter& NumberWriter::real(double number) {
    if (number == 0) return put('0');
    if (isWholeOrHalf(number)) return wholeOrHalf(number);
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    char* const start = end();
    advanceTo(std::to_chars(start, room_.data() + room_.size(), number,
                            plain ? std::chars_format::fixed : std::chars_format::scientific));
    if (const auto padded = text().find("e-0", start - room_.data()); padded != std::string_view::npos) {
        std::copy(room_.data() + padded + 3, end(), room_.data() + padded + 2);
        --size_;
    }
    return *this;
}

// The budget moves by 95 % of whole stakes and by whole wins, so it is nearly always a whole or half number. Its digits
// come straight from the integer, many times quicker than the shortest text of a number in general.
bool NumberWriter::isWholeOrHalf(double number) {
    return std::abs(number) < exactHalves && std::trunc(number * 2) == number * 2;
}

NumberWriter& NumberWriter::wholeOrHalf(double number) {
    if (number < 0) put('-');
    const double magnitude = std::abs(number);
    integer(static_cast<std::int64_t>(magnitude));
    return magnitude == std::trunc(magnitude) ? *this : put('.').put('5');
}

NumberWriter& NumberWriter::put(char character) {
    if (size_ == room_.size()) throw std::length_error("a number text outgrew its room");
    room_[size_++] = character;
    return *this;
}

void NumberWriter::advanceTo(const std::to_chars_result& written) {
    if (written.ec != std::errc{}) throw std::length_error("a number text outgrew its room");
    size_ = static_cast<std::size_t>(written.ptr - room_.data());
}

std::string writeReal(double number) {
    return std::string(NumberWriter().real(number).text());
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
