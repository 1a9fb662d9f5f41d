// The saved data on the real save file, across processes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/sqlite/sqlite_key_value_store.h"
#include "save/Module_DataSave.h"
#include "save/Module_PlayerPrefs.h"
#include "shared/settings/Module_DataReadOnly.h"

namespace atelier {
namespace {

namespace fs = std::filesystem;

fs::path freshSaveDir(const char* name) {
    const auto dir =
        fs::temp_directory_path() / (std::string("atelier-save-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// In a forked child: open the save, change the coins, tell the parent, and wait to be killed. Never
// returns; the child leaves with _exit so that nothing of the parent's test state runs twice.
[[noreturn]] void changeCoinsAndWait(const fs::path& save, int coins, int readyPipe) {
    auto opened = SqliteKeyValueStore::open(save);
    if (!opened.store) ::_exit(2);
    Module_DataReadOnly init;
    Module_PlayerPrefs prefs(*opened.store);
    Module_DataSave data(prefs, init);
    data.Initialize();
    data.Coin = coins;
    const char ready = 'k';
    if (::write(readyPipe, &ready, 1) != 1) ::_exit(3);
    while (true) ::pause();
}

TEST(SaveFile, ACoinChangeSurvivesTheGameBeingKilledRightAfterIt) {
    const auto dir = freshSaveDir("kill");
    const auto save = dir / "save.db";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        changeCoinsAndWait(save, 777, fds[1]);
    }
    ::close(fds[1]);
    char ready = 0;
    ASSERT_EQ(::read(fds[0], &ready, 1), 1) << "the child did not get to change the coins";
    ::close(fds[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The killed game's lock went with it, and its last change is on disk.
    auto opened = SqliteKeyValueStore::open(save);
    ASSERT_EQ(opened.outcome, SqliteKeyValueStore::Outcome::Opened) << opened.error;
    Module_DataReadOnly init;
    Module_PlayerPrefs prefs(*opened.store);
    Module_DataSave data(prefs, init);
    data.Initialize();
    EXPECT_EQ(data.Coin.value(), 777);
    EXPECT_EQ(data.Level.value(), 1);
    opened.store.reset();
    fs::remove_all(dir);
}

TEST(SaveFile, ASecondGameOnTheSameSaveIsRefusedWhileTheFirstRuns) {
    const auto dir = freshSaveDir("second");
    const auto save = dir / "save.db";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        changeCoinsAndWait(save, 150, fds[1]);
    }
    ::close(fds[1]);
    char ready = 0;
    ASSERT_EQ(::read(fds[0], &ready, 1), 1);
    ::close(fds[0]);

    auto second = SqliteKeyValueStore::open(save);
    EXPECT_EQ(second.outcome, SqliteKeyValueStore::Outcome::InUse) << second.error;

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    auto later = SqliteKeyValueStore::open(save);
    ASSERT_EQ(later.outcome, SqliteKeyValueStore::Outcome::Opened) << later.error;
    EXPECT_EQ(later.store->get("Coin"), StoredValue{150});
    later.store.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace atelier
