/*
 * Compares the text written for numbers with the standard library's shortest fixed form, and reads
 * it back to the same value.
 */
#include "terminal/number_text.h"

#include <gtest/gtest.h>

namespace sarvento {
namespace {

/// What any finite number from 1e-6 to 1e21 is written as.
std::string shortestFixed(double number) {
    // Not terminated by a zero; the returned pointer marks the end.
    std::array<char, 40> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr};
}

TEST(NumberWriter, WritesWholeAndHalfNumbersAsTheShortestTextOfAnyNumber) {
    // Below 2^52 a double can still hold a half, from there on only whole numbers, so the cases
    // crowd around that edge.
    for (const double number : {0.5, -0.5, 1.0, -1.0, 7.5, -7.5, 20'085.5, -19'914.5, 1e15 + 0.5, 0x1p52 - 0.5,
                                0x1p52 - 1, -(0x1p52 - 0.5), 0x1p52, 0x1p52 + 1, 0x1p60, 1e20, 0.25, -12.75}) {
        EXPECT_EQ(writeReal(number), shortestFixed(number)) << shortestFixed(number);
        EXPECT_EQ(readReal(writeReal(number)), number) << shortestFixed(number);
    }
}

TEST(NumberWriter, PutsNumbersAndSeparatorsTogether) {
    NumberWriter writer;
    writer.integer(-1).put('#').real(20'085.5).put(',').integer(0).put('#').real(1e-7);
    EXPECT_EQ(writer.text(), "-1#20085.5,0#1e-7");
}

}  // namespace
}  // namespace sarvento
