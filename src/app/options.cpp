/*
 * Turns the command line into Options by consuming a queue of words: takeOption removes one option
 * and, through takeValue, its value. A bad word ends in reject, whose exception carries the text
 * for the user, so parsing stops at the first problem. A later option overrides an earlier one of
 * the same name.
 */
#include "app/options.h"

#include <charconv>
#include <deque>
#include <stdexcept>

namespace sarvento {
namespace {

constexpr int minSide = 200;
constexpr int maxSide = 8192;

using Words = std::deque<std::string>;

[[noreturn]] void reject(const std::string& problem) {
    throw std::invalid_argument(problem + " (see --help)");
}

std::optional<int> sideIn(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Text left over, as in 800px, is refused. Empty text and a number too big for int both leave
    // side at 0, below minSide.
    if (std::from_chars(text.data(), end, side).ptr != end || side < minSide || side > maxSide) return std::nullopt;
    return side;
}

void setSize(Options& options, const std::string& text) {
    const std::size_t cross = text.find('x');
    const auto width = sideIn(text.substr(0, cross));
    // Without an x the height is empty and is refused; 800x600x2 splits at the first x and fails
    // on 600x2.
    const auto height = sideIn(cross == std::string::npos ? "" : text.substr(cross + 1));
    if (!width || !height) {
        reject("--size needs WxH with sides from " + std::to_string(minSide) + " to " + std::to_string(maxSide) +
               ", not '" + text + "'");
    }
    options.width = *width;
    options.height = *height;
}

std::string checkedUrl(const std::string& url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        const bool hasHost = url.size() > scheme.size() && url[scheme.size()] != '/';
        if (url.starts_with(scheme) && hasHost && url.find(' ') == std::string::npos) return url;
    }
    reject("--time-server needs an http:// or https:// URL, not '" + url + "'");
}

std::string takeWord(Words& words) {
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

std::string takeValue(const std::string& option, Words& rest) {
    std::string value;
    // Only the first = splits, so a URL may hold more of them. A following word that starts with
    // -- is left as the next option; such a value needs the = form.
    if (const std::size_t equals = option.find('='); equals != std::string::npos) {
        value = option.substr(equals + 1);
    } else if (!rest.empty() && !rest.front().starts_with("--")) {
        value = takeWord(rest);
    }
    if (value.empty()) reject(option + " needs a value");
    return value;
}

void takeOption(Options& options, Words& words) {
    const std::string option = takeWord(words);
    // Without an = the name is the whole word. The flags below compare the whole word, so --help=1
    // is unknown.
    const std::string name = option.substr(0, option.find('='));
    if (name == "--data-dir") {
        options.dataDir = takeValue(option, words);
    } else if (name == "--time-server") {
        options.timeServer = checkedUrl(takeValue(option, words));
    } else if (name == "--size") {
        setSize(options, takeValue(option, words));
    } else if (option == "--fullscreen") {
        options.fullscreen = true;
    } else if (option == "--help") {
        options.help = true;
    } else if (option == "--version") {
        options.version = true;
    } else {
        reject("unknown option '" + option + "'");
    }
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (Words words(arguments.begin(), arguments.end()); !words.empty();) takeOption(options, words);
    return options;
}

std::string_view usage() {
    return R"(Usage: sarvento [options]

A casino of eleven slot games, played with play money.

  --data-dir DIR     where the game is saved (default: $XDG_DATA_HOME/sarvento
                     or ~/.local/share/sarvento)
  --time-server URL  an http or https address that answers with the Unix time
                     (default: this machine's clock)
  --size WxH         the size of the window (default: 1280x720)
  --fullscreen       fill the screen
  --help             show this text
  --version          show the version
)";
}

}  // namespace sarvento
