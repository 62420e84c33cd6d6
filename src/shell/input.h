#pragma once

#include <cstdint>
#include <initializer_list>

namespace sarvento {

constexpr int buttonCount = 10;
constexpr int inputCount = 2 * buttonCount;

/// A logical input. The first ten are short presses of the control buttons, named after their jobs in a slot game; the
/// next ten are the same buttons held. Other pages give them meanings of their own.
enum class Input { Menu, Info, Lines1, Lines3, Lines5, Lines7, Lines9, Start, Bet, MaxBet };

constexpr Input held(Input button) {
    return static_cast<Input>(static_cast<int>(button) + buttonCount);
}

/// The inputs that a page accepts.
class InputMask {
public:
    constexpr InputMask() = default;
    constexpr InputMask(std::initializer_list<Input> inputs) {
        for (const Input input : inputs) bits_ |= bitOf(input);
    }
    static constexpr InputMask all() { return InputMask((1U << inputCount) - 1); }

    constexpr bool contains(Input input) const { return (bits_ & bitOf(input)) != 0; }
    constexpr InputMask operator|(InputMask other) const { return InputMask(bits_ | other.bits_); }
    bool operator==(const InputMask&) const = default;

private:
    explicit constexpr InputMask(std::uint32_t bits) : bits_(bits) {}
    static constexpr std::uint32_t bitOf(Input input) {
        const auto number = static_cast<unsigned>(input);
        return number < inputCount ? 1U << number : 0;
    }

    std::uint32_t bits_ = 0;
};

}  // namespace sarvento
