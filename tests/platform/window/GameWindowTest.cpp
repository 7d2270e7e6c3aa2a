/*
 * Runs the built game through the shell with both display variables removed and checks its exit
 * code and its stderr. The stderr goes to a file named with this process's id, which is read once
 * the command has ended and removed with the data folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace whittle::test {
namespace {

// Without a display the window cannot open: one line that points to --headless, exit code 2.
TEST(GameWindow, WithoutADisplayTheGameSaysSoAndExitsWithTwo) {
    auto errors = std::filesystem::temp_directory_path() / ("whittle_nodisplay_" + std::to_string(::getpid()));
    std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + WHITTLE_BINARY + " --data-dir " +
                          (errors.string() + "_data") + " 2> " + errors.string();
    int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::string line, rest;
    std::getline(in, line);
    // Takes all that follows the first line, so a second line of output fails the test.
    std::getline(in, rest, '\0');
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(line.find("no display"), std::string::npos) << line;
    EXPECT_NE(line.find("--headless"), std::string::npos) << line;
    EXPECT_TRUE(rest.empty()) << rest;
    std::filesystem::remove(errors);
    std::filesystem::remove_all(errors.string() + "_data");
}

}  // namespace
}  // namespace whittle::test
