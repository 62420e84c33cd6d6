#pragma once

#include <exception>
#include <optional>
#include <string>

#include "runtime/types.h"

namespace sarvento {

/// Does the work, and gives the reason if it threw: the form in which a failure travels from a worker to the game.
inline std::optional<std::string> failureOf(const Callback& work) {
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace sarvento
