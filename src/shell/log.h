#pragma once

#include <string_view>

namespace sarvento {

class Log {
public:
    /// Writes a time-stamped line to the debug console, unless the text before its "->" names a silenced class.
    static void write(std::string_view message);
};

}  // namespace sarvento
