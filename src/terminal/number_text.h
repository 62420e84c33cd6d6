#pragma once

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

/// The shortest text that reads back to the same number, with an exponent only below 1e-6 and from 1e21 up.
std::string writeReal(double number);

/// An empty text gives one empty field.
std::vector<std::string_view> splitFields(std::string_view text, char separator);

}  // namespace sarvento
