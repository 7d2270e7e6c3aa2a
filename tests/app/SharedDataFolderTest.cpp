#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "support/WhittleBinary.h"

extern char** environ;

namespace whittle::test {
namespace {

// Two games on one data folder would each keep their own copy of the settings and lose levels:
// the second is refused with one line while the first plays.
TEST_F(WhittleBinary, ASecondGameOnTheSameDataFolderIsRefusedWithOneLine) {
    const std::string folder = data().string();
    std::vector<std::string> args = {WHITTLE_BINARY, "--headless", "--frames", "100000000", "--data-dir", folder};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t first = -1;
    ASSERT_EQ(posix_spawn(&first, argv[0], &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    // The first game has its lock once it has stored the level it began. It writes "Level" 0 a
    // moment before, when the key is missing, so a file that merely exists may still change.
    const auto began = [&] {
        return fs::exists(data() / "settings.json") && Lines("settings.json").find("\"Level\": 1") != std::string::npos;
    };
    for (int i = 0; i < 600 && !began(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(began()) << Lines("settings.json");
    const std::string settings = Lines("settings.json");

    EXPECT_EQ(Run("--headless --frames 2 --data-dir " + folder), 2);
    EXPECT_EQ(err(), "whittle: the data directory " + folder + " is in use by another game\n");
    EXPECT_EQ(Lines("settings.json"), settings);  // the second game wrote nothing

    ::kill(first, SIGTERM);
    ::waitpid(first, nullptr, 0);
    EXPECT_EQ(Run("--headless --frames 2 --data-dir " + folder), 0) << err();  // free again
}

}  // namespace
}  // namespace whittle::test
