#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/SharedInstance.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using namespace engine;

namespace {

class UserDefaultTest : public EngineTest {
protected:
    CurrentInstance<UserDefault> store;
    std::string file() const { return writablePath() + "UserDefault.xml"; }
    int filesInFolder() const {
        auto it = std::filesystem::directory_iterator(writablePath());
        return static_cast<int>(std::distance(begin(it), end(it)));
    }
};

}  // namespace

TEST_F(UserDefaultTest, DefaultsForKeysNeverWritten) {
    EXPECT_FALSE(store->getBoolForKey("a"));
    EXPECT_EQ(store->getIntegerForKey("a"), 0);
    EXPECT_EQ(store->getFloatForKey("a"), 0.0f);
    EXPECT_EQ(store->getDoubleForKey("a"), 0.0);
    EXPECT_EQ(store->getStringForKey("a"), "");
    EXPECT_TRUE(store->getBoolForKey("a", true));
    EXPECT_EQ(store->getIntegerForKey("a", -1), -1);
    EXPECT_EQ(store->getStringForKey("a", "x"), "x");
}

TEST_F(UserDefaultTest, ValuesSurviveARestartOnlyAfterFlush) {
    store->setBoolForKey("app_first_lauch", true);
    store->setIntegerForKey("tutorial_was_shown", 3);
    store->setFloatForKey("volume", 0.15f);
    store->setDoubleForKey("ratio", 0.1);
    store->setStringForKey("username", "P<&>\" é");
    EXPECT_EQ(store->getIntegerForKey("tutorial_was_shown"), 3);
    EXPECT_FALSE(std::filesystem::exists(file()));

    store->reloadFromDisk();
    EXPECT_FALSE(store->getBoolForKey("app_first_lauch"));

    store->setBoolForKey("app_first_lauch", true);
    store->setIntegerForKey("tutorial_was_shown", 3);
    store->setFloatForKey("volume", 0.15f);
    store->setDoubleForKey("ratio", 0.1);
    store->setStringForKey("username", "P<&>\" é");
    EXPECT_TRUE(store->flush());
    store->setIntegerForKey("tutorial_was_shown", 2);  // not flushed: lost on restart
    store->reloadFromDisk();
    EXPECT_TRUE(store->getBoolForKey("app_first_lauch"));
    EXPECT_EQ(store->getIntegerForKey("tutorial_was_shown"), 3);
    EXPECT_EQ(store->getFloatForKey("volume"), 0.15f);
    EXPECT_EQ(store->getDoubleForKey("ratio"), 0.1);
    EXPECT_EQ(store->getStringForKey("username"), "P<&>\" é");
    EXPECT_EQ(filesInFolder(), 1);  // no temporary left beside it
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UserDefaultTest, StoreIsReadOnFirstUseFromTheWritablePath) {
    std::ofstream(file()) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                             "<key>game_configuration_version</key><integer>7</integer>"
                             "<key>tutorial_was_shown</key><true/></dict></plist>";
    EXPECT_EQ(store->getIntegerForKey("game_configuration_version"), 7);
    // A bool read as an integer gives 1.
    EXPECT_EQ(store->getIntegerForKey("tutorial_was_shown"), 1);
}

TEST_F(UserDefaultTest, FlushReplacesTheFileByRename) {
    store->setIntegerForKey("bestScore", 1);
    ASSERT_TRUE(store->flush());
    struct stat before;
    ASSERT_EQ(::stat(file().c_str(), &before), 0);
    store->setIntegerForKey("bestScore", 2);
    ASSERT_TRUE(store->flush());
    struct stat after;
    ASSERT_EQ(::stat(file().c_str(), &after), 0);
    // A new file took the old one's place rather than the old one being rewritten in place.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(UserDefaultTest, FlushesDuringABatchReachTheDiskOnceAtItsEnd) {
    {
        UserDefault::FlushBatch outer;
        store->setBoolForKey("app_first_lauch", true);
        EXPECT_TRUE(store->flush());
        {
            UserDefault::FlushBatch inner;
            store->setIntegerForKey("pomkin_coins", 20);
            EXPECT_TRUE(store->flush());
        }
        EXPECT_FALSE(std::filesystem::exists(file()));
        store->setIntegerForKey("tutorial_was_shown", 3);
    }
    store->reloadFromDisk();
    EXPECT_TRUE(store->getBoolForKey("app_first_lauch"));
    EXPECT_EQ(store->getIntegerForKey("pomkin_coins"), 20);
    // Set in the batch after the last flush: written with it all the same.
    EXPECT_EQ(store->getIntegerForKey("tutorial_was_shown"), 3);

    // A batch without a flush writes nothing.
    struct stat before;
    ASSERT_EQ(::stat(file().c_str(), &before), 0);
    { UserDefault::FlushBatch idle; }
    struct stat after;
    ASSERT_EQ(::stat(file().c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UserDefaultTest, FailedFlushKeepsTheOldFile) {
    store->setIntegerForKey("bestScore", 1);
    ASSERT_TRUE(store->flush());
    bool flushed = true;
    {
        FullDisk full;
        ASSERT_TRUE(full.active());
        store->setIntegerForKey("bestScore", 2);
        flushed = store->flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(filesInFolder(), 1);
    store->reloadFromDisk();
    EXPECT_EQ(store->getIntegerForKey("bestScore"), 1);

    // No writable folder at all fails the same way.
    FileUtils::getInstance()->setWritablePath(writablePath() + "gone");
    EXPECT_FALSE(store->flush());
}

TEST_F(UserDefaultTest, UnreadableStoreStartsEmptyWithOneLogLine) {
    std::ofstream(file()) << "<plist><dict><key>a</key>";
    EXPECT_EQ(store->getIntegerForKey("a", 5), 5);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheStoreIsLoggedAndReadAsNoSettings) {
    std::filesystem::create_directories(file());
    EXPECT_EQ(store->getIntegerForKey("a", 5), 5);
    EXPECT_TRUE(
        log.contains("FileUtils::readRegularFile: could not read " + file() + ": not a regular file"));
    store->setIntegerForKey("a", 6);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->getIntegerForKey("a", 5), 6);
}

TEST_F(UserDefaultTest, ResetForgetsValuesAndReadsTheNextWritablePath) {
    store->setIntegerForKey("bestScore", 9);
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("unflushed", 1);
    const std::string other = writablePath() + "other/";
    std::filesystem::create_directories(other);
    engine::rebuildSharedInstances();
    FileUtils::getInstance()->setWritablePath(other);
    EXPECT_EQ(store->getIntegerForKey("bestScore"), 0);
    EXPECT_EQ(store->getIntegerForKey("unflushed"), 0);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::exists(other + "UserDefault.xml"));
}
