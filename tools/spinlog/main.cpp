// Plays a game without a display and prints one JSON object for each spin, for checking the odds.

#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <span>

#include "spinlog/rules_player.h"
#include "terminal/number_text.h"

namespace sarvento {
namespace {

constexpr const char* usage = "usage: spinlog --game ID --rounds N --seed S --budget TENTHS";

// Takes the options in any order, as pairs of a name and a value. Names are not checked here, but
// there is room for just four pairs and run asks for four different options, so an unknown or
// repeated name leaves one missing and brings up the usage.
class Arguments {
public:
    explicit Arguments(std::span<char*> words) {
        constexpr std::size_t optionCount = 4;
        if (words.size() != 2 * optionCount) throw std::invalid_argument(usage);
        for (std::size_t i = 0; i < words.size(); i += 2) values_[words[i]] = words[i + 1];
    }

    template <typename Number>
    Number number(const std::string& option) const {
        if (!values_.contains(option)) throw std::invalid_argument(usage);
        const std::string& text = values_.at(option);
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end must be the string's closing null, which refuses "12x". The last test is for
        // "inf" and "nan", which from_chars accepts for a double. A minus sign fails for the
        // unsigned options.
        if (error != std::errc{} || *end != '\0' || !std::isfinite(value)) {
            throw std::invalid_argument(option + " cannot be " + text);
        }
        return value;
    }

private:
    std::map<std::string, std::string> values_;
};

std::string jsonList(std::span<const int> numbers) {
    std::string list;
    for (const int number : numbers) list.append(list.empty() ? "[" : ",").append(std::to_string(number));
    return list + "]";
}

// The object stays open until the last line, so that the keys of single games can follow the
// common ones. Those values come from the terminal, since the record is seen here through its
// general type.
void printSpin(GameId gameId, const RulesPlayer& player) {
    const SlotProperties& record = player.round->record();
    const Terminal& terminal = player.terminal;
    std::cout << R"({"free":)" << (player.round->isFreeSpin() ? "true" : "false") << R"(,"budget":)"
              << writeReal(terminal.maxWin) << R"(,"slots":)" << jsonList(record.slots) << R"(,"paid":)"
              << record.paid() << R"(,"freeGames":)" << record.freeGames;
    if (gameId == GameId::Essamine) std::cout << R"(,"hearts":)" << jsonList(terminal.essamineProperties->hearts);
    if (gameId == GameId::Fendrak) std::cout << R"(,"bonusSymbol":)" << terminal.fendrakProperties->bonusSymbol;
    std::cout << "}\n";
}

void run(const Arguments& arguments) {
    const GameId gameId{arguments.number<int>("--game")};
    // The braces above turn any int into a GameId, so the id is looked up before a player is made
    // for it.
    if (std::ranges::count(allGames, gameId) == 0) throw std::invalid_argument("no game has that id");
    RulesPlayer player(gameId, arguments.number<std::uint64_t>("--seed"), arguments.number<double>("--budget"));
    // A round can hold several spins, and the callback prints a line for each. Testing the stream
    // ends a long run early once the output has failed, for instance on a closed pipe.
    for (auto rounds = arguments.number<std::uint64_t>("--rounds"); rounds > 0 && std::cout; --rounds) {
        player.playRound([&] { printSpin(gameId, player); });
    }
    // The stream remembers an earlier failure, so this reports lost lines from the loop as well as
    // a failed last write.
    if (!std::cout.flush()) throw std::runtime_error("cannot write the log");
}

}  // namespace
}  // namespace sarvento

int main(int argc, char** argv) try {
    // Must come before any output. It frees the C++ streams from keeping step with C's stdio,
    // which speeds up a long log.
    std::ios::sync_with_stdio(false);
    sarvento::run(sarvento::Arguments(std::span(argv, argc).subspan(1)));
} catch (const std::exception& error) {
    std::cerr << "spinlog: " << error.what() << '\n';
    return 1;
}
