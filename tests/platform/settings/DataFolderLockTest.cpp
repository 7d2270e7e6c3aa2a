/*
 * Checks that one process at a time can hold the data folder. A forked child takes the lock and
 * reports over one pipe, then waits on another while the parent tries to take the same lock. Once
 * the child has ended, the parent's next try must succeed.
 */
#include "platform/settings/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDataDir.h"

namespace whittle::test {
namespace {

// A second process holds the folder: a child that takes the lock, says so down a pipe, and waits
// until it is told to go.
class OtherGame {
public:
    // If a pipe cannot be made, no child is started and holds() stays false, which stops the test
    // at its first assertion.
    explicit OtherGame(const std::filesystem::path& folder) {
        if (::pipe(ready_) != 0 || ::pipe(go_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // Made after the fork, so the lock belongs to the child alone.
            DataFolderLock lock;
            std::string problem;
            char held = lock.Acquire(folder, problem) ? 'y' : 'n';
            (void)!::write(ready_[1], &held, 1);
            // Waits here until Quit sends a byte. The child then leaves through _exit, which runs
            // no destructors, so the lock is given up by the end of the process itself.
            char unused;
            (void)!::read(go_[0], &unused, 1);
            ::_exit(0);
        }
        char held = 'n';
        // Waits for the child's answer, so the lock is settled before the constructor returns.
        holds_ = ::read(ready_[0], &held, 1) == 1 && held == 'y';
    }
    ~OtherGame() { Quit(); }
    bool holds() const { return holds_; }
    // Returns once the child has been waited for, so its lock is gone by then. Setting pid_ to -1
    // makes a second call, such as the destructor's, do nothing.
    void Quit() {
        if (pid_ <= 0) return;
        (void)!::write(go_[1], "x", 1);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        for (int fd : {ready_[0], ready_[1], go_[0], go_[1]}) ::close(fd);
    }

private:
    int ready_[2] = {-1, -1}, go_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool holds_ = false;
};

TEST(DataFolderLock, ASecondProcessIsRefusedUntilTheFirstHasGone) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page's file system belongs to the page alone: the lock is not taken there";
#endif
    TempDataDir dir;
    std::filesystem::create_directories(dir.path());
    OtherGame first(dir.path());
    ASSERT_TRUE(first.holds());

    DataFolderLock second;
    std::string problem;
    EXPECT_FALSE(second.Acquire(dir.path(), problem));
    EXPECT_EQ(problem, "the data directory " + dir.path().string() + " is in use by another game");
    EXPECT_FALSE(second.held());

    first.Quit();
    // The object that was refused can try again; a failed Acquire does not use it up.
    EXPECT_TRUE(second.Acquire(dir.path(), problem)) << problem;
    EXPECT_TRUE(std::filesystem::exists(DataFolderLock::LockPath(dir.path())));
}

TEST(DataFolderLock, ALockFileThatIsASymlinkIsNotFollowed) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page's file system belongs to the page alone: the lock is not taken there";
#endif
    TempDataDir dir;
    std::filesystem::create_directories(dir.path());
    WriteText(dir.path() / "elsewhere", "someone else's file");
    std::filesystem::create_symlink(dir.path() / "elsewhere", DataFolderLock::LockPath(dir.path()));
    DataFolderLock lock;
    std::string problem;
    // The link's target exists and could be opened, so the refusal comes from the link itself.
    EXPECT_FALSE(lock.Acquire(dir.path(), problem));
    EXPECT_NE(problem.find("cannot open the lock file"), std::string::npos) << problem;
    EXPECT_EQ(ReadText(dir.path() / "elsewhere"), "someone else's file");
}

}  // namespace
}  // namespace whittle::test
