#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sarvento {

/// The digits at the start of `text`, after white space and a sign; whatever follows them is ignored. Nothing when
/// there are none, or the number lies beyond `largestNumber`.
std::optional<std::int64_t> readInteger(std::string_view text);

/// As `readInteger`, with a fraction and an exponent. Any finite number is accepted.
std::optional<double> readReal(std::string_view text);

/// Numbers and separators, one after another, written in place. Every spin saves the terminal string several times,
/// and building it out of a small string for each number cost a third of the spin.
class NumberWriter {
public:
    NumberWriter& integer(std::int64_t number);
    /// The shortest text that reads back to the same number, with an exponent only below 1e-6 and from 1e21 up.
    NumberWriter& real(double number);
    NumberWriter& put(char character);

    std::string_view text() const { return {room_.data(), size_}; }

private:
    static bool isWholeOrHalf(double number);
    NumberWriter& wholeOrHalf(double number);
    char* end() { return room_.data() + size_; }
    /// Throws when the text has outgrown its room.
    void advanceTo(const std::to_chars_result& written);

    /// Enough for every field of the terminal string at its longest.
    std::array<char, 256> room_;
    std::size_t size_ = 0;
};

/// As `NumberWriter::real`.
std::string writeReal(double number);

/// An empty text gives one empty field.
std::vector<std::string_view> splitFields(std::string_view text, char separator);

}  // namespace sarvento
