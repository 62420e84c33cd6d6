/*
 * Feeds argument lists to parseOptions and checks the fields it returns, or the exception with
 * which it refuses a list.
 */
#include "app/options.h"

#include <gmock/gmock.h>

namespace sarvento {
namespace {

TEST(Options, TakesValuesInBothForms) {
    // The inline form is split at its first equals sign, so "--data-dir=a=b" gives "a=b"; a value
    // in an argument of its own keeps its equals signs too.
    const Options options =
        parseOptions({"--data-dir=a=b", "--size", "800x480", "--fullscreen", "--time-server", "https://host/?a=b"});
    EXPECT_EQ(options.dataDir, "a=b");
    EXPECT_EQ(options.timeServer, "https://host/?a=b");
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 480);
    EXPECT_TRUE(options.fullscreen);
}

TEST(Options, RejectsWhatIsMalformedAndNamesTheOption) {
    const std::vector<std::string> cases[] = {
        {"--nonsense"},
        {"stray"},
        {"--fullscreen=no"},
        {"--data-dir"},
        {"--data-dir="},
        {"--data-dir", "--fullscreen"},
        {"--size", "800"},
        {"--size", "800x"},
        {"--size", "800x600x2"},
        {"--size", "-800x600"},
        {"--size", "800x0"},
        {"--size", "99999999999x600"},
        {"--time-server", "file:///etc/passwd"},
        {"--time-server", "http://"},
    };
    for (const auto& arguments : cases) {
        // The message must contain the first argument as it was typed, "--fullscreen=no" included,
        // whichever argument is at fault.
        EXPECT_THAT([&] { parseOptions(arguments); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(arguments[0])))
            << arguments.back();
    }
}

}  // namespace
}  // namespace sarvento
