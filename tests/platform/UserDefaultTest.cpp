/*
 * Checks that settings outlive restarts, failed writes and damaged files. Most tests play a
 * restart with reloadFromDisk, after which the store may only know what the last successful write
 * put on disk. They look at the folder as well as the values: the store file, the copy of the one
 * before it, and the place where an unusable store is moved. Small helpers read and write raw
 * bytes, so that a test can spoil a store and later compare what became of it, and the log tells
 * which way the store went.
 */
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/base/SharedInstance.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SecretStore.h"
#include "engine/io/UserDefault.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using namespace engine;

namespace {

// While it lives, a file of mode 000 cannot be opened by this thread, also by a privileged user:
// the thread sets aside its rights to pass over file modes.
class NoRightToRead {
public:
    // Reads the thread's capabilities and sets them again with two bits cleared in the effective
    // set. The permitted set stays as it was, which is what lets the destructor raise them again.
    NoRightToRead() {
        _ok = ::syscall(SYS_capget, &_header, _saved) == 0;
        __user_cap_data_struct reduced[2] = {_saved[0], _saved[1]};
        // Both capability numbers are below 32, so their bits lie in the first of the two words.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        _ok = _ok && ::syscall(SYS_capset, &_header, reduced) == 0;
    }
    ~NoRightToRead() {
        // If either call failed the rights were never changed, so there is nothing to put back.
        if (_ok) ::syscall(SYS_capset, &_header, _saved);
    }
    // A copy would put the rights back when it dies, while the other object still counts on them
    // being set aside.
    NoRightToRead(const NoRightToRead&) = delete;
    NoRightToRead& operator=(const NoRightToRead&) = delete;
    // To be checked before relying on the object: when false, a privileged user can still open a
    // file of mode 000.
    bool active() const { return _ok; }

private:
    // A process id of 0 stands for the calling thread.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    // This version of the interface spreads 64 capability bits over two structs of 32, so the
    // kernel reads and writes both elements.
    __user_cap_data_struct _saved[2]{};
    bool _ok = false;
};

// Returns the bytes as they are, zero bytes included. A file that cannot be opened gives an empty
// string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Overwrites the file in place. The unnamed stream is closed at the end of the statement, so the
// next read sees all the bytes.
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class UserDefaultTest : public EngineTest {
protected:
    // Also used after rebuildSharedInstances, where it has to reach the new instance.
    CurrentInstance<UserDefault> store;
    std::string file() const { return writablePath() + "UserDefault.xml"; }
    // The store file as it was before the latest flush.
    std::string previous() const { return file() + ".previous"; }
    std::string setAside() const { return file() + ".unreadable"; }
    // Counts the entries of the folder itself, subfolders included but not entered, so a leftover
    // temporary or copy shows up in the number.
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
    // The reads above must not have stored their zeros under the key, or the defaults given from
    // here on would lose to them.
    EXPECT_TRUE(store->getBoolForKey("a", true));
    EXPECT_EQ(store->getIntegerForKey("a", -1), -1);
    EXPECT_EQ(store->getStringForKey("a", "x"), "x");
}

TEST_F(UserDefaultTest, ValuesSurviveARestartOnlyAfterFlush) {
    store->setBoolForKey("app_first_lauch", true);
    store->setIntegerForKey("tutorial_was_shown", 3);
    store->setFloatForKey("volume", 0.15f);
    store->setDoubleForKey("ratio", 0.1);
    // Holds characters that XML has to escape and one outside ASCII.
    store->setStringForKey("username", "P<&>\" é");
    EXPECT_EQ(store->getIntegerForKey("tutorial_was_shown"), 3);
    // The value just read came from memory: setters alone create no file.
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
    // Compared exactly: a number written with too few digits would come back as a neighbour of
    // 0.15f.
    EXPECT_EQ(store->getFloatForKey("volume"), 0.15f);
    EXPECT_EQ(store->getDoubleForKey("ratio"), 0.1);
    EXPECT_EQ(store->getStringForKey("username"), "P<&>\" é");
    // There is no copy either, because the only flush so far found no older store to keep.
    EXPECT_EQ(filesInFolder(), 1);  // no temporary left beside it
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UserDefaultTest, StoreIsReadOnFirstUseFromTheWritablePath) {
    // Has to be written before the first call on the store, which is when the file is read.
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
    // The inode number tells the two ways of writing apart: a rename brings in a new inode,
    // rewriting in place keeps the old one.
    struct stat before;
    ASSERT_EQ(::stat(file().c_str(), &before), 0);
    store->setIntegerForKey("bestScore", 2);
    ASSERT_TRUE(store->flush());
    struct stat after;
    ASSERT_EQ(::stat(file().c_str(), &after), 0);
    // A new file took the old one's place rather than the old one being rewritten in place; the
    // old one stays beside it as the copy.
    EXPECT_NE(before.st_ino, after.st_ino);
    struct stat copy;
    ASSERT_EQ(::stat(previous().c_str(), &copy), 0);
    // The copy is the first file itself under another name, not a second file with the same bytes.
    EXPECT_EQ(copy.st_ino, before.st_ino);
    EXPECT_EQ(filesInFolder(), 2);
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
        // Both flushes returned true, yet nothing is on disk. The end of the inner batch does not
        // write either; only the end of the outermost one does.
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
    // A needless write would have replaced the file and so changed its inode.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UserDefaultTest, FailedFlushKeepsTheOldFile) {
    store->setIntegerForKey("bestScore", 1);
    ASSERT_TRUE(store->flush());
    // Starts as true, so the check after the block passes only if flush really returned false.
    bool flushed = true;
    {
        FullDisk full;
        ASSERT_TRUE(full.active());
        store->setIntegerForKey("bestScore", 2);
        flushed = store->flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.lines().size(), 2u);
    // Just the store: the failed write left neither a temporary nor a copy.
    EXPECT_EQ(filesInFolder(), 1);
    store->reloadFromDisk();
    EXPECT_EQ(store->getIntegerForKey("bestScore"), 1);

    // No writable folder at all fails the same way.
    FileUtils::getInstance()->setWritablePath(writablePath() + "gone");
    EXPECT_FALSE(store->flush());
}

TEST_F(UserDefaultTest, UnreadableStoreStartsEmptyWithOneLogLine) {
    // The list breaks off after a key and there is no earlier copy to turn to, so the caller's
    // default is returned.
    std::ofstream(file()) << "<plist><dict><key>a</key>";
    EXPECT_EQ(store->getIntegerForKey("a", 5), 5);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheStoreIsLoggedAndMovedAside) {
    // The inner folder keeps this one from being empty, so a simple remove could not clear the
    // way. It also shows below that the whole tree was moved.
    std::filesystem::create_directories(file() + "/inside");
    EXPECT_EQ(store->getIntegerForKey("a", 5), 5);
    EXPECT_TRUE(
        log.contains("FileUtils::readRegularFile: could not read " + file() + ": not a regular file"));
    EXPECT_TRUE(std::filesystem::is_directory(setAside() + "/inside"));
    store->setIntegerForKey("a", 6);
    EXPECT_TRUE(store->flush());
    store->reloadFromDisk();
    EXPECT_EQ(store->getIntegerForKey("a", 5), 6);
}

TEST_F(UserDefaultTest, SomethingInTheWayOfTheCopyDoesNotStopTheSettingsBeingStored) {
    store->setIntegerForKey("a", 1);
    ASSERT_TRUE(store->flush());
    // A file cannot be renamed over a folder, so the copy cannot be kept. The settings matter
    // more, and the flush still returns true.
    std::filesystem::create_directories(previous() + "/inside");
    for (int value : {2, 3}) {
        store->setIntegerForKey("a", value);
        EXPECT_TRUE(store->flush()) << value;
    }
    EXPECT_TRUE(log.containsSubstring("could not keep " + file() + " as " + previous()));
    EXPECT_TRUE(std::filesystem::is_directory(previous() + "/inside"));
    store->reloadFromDisk();
    EXPECT_EQ(store->getIntegerForKey("a"), 3);
}

TEST_F(UserDefaultTest, ResetForgetsValuesAndReadsTheNextWritablePath) {
    store->setIntegerForKey("bestScore", 9);
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("unflushed", 1);
    const std::string other = writablePath() + "other/";
    std::filesystem::create_directories(other);
    engine::rebuildSharedInstances();
    FileUtils::getInstance()->setWritablePath(other);
    // First use since the path changed: 0 comes from the empty new folder, while the flushed 9
    // stays in the old one.
    EXPECT_EQ(store->getIntegerForKey("bestScore"), 0);
    EXPECT_EQ(store->getIntegerForKey("unflushed"), 0);
    // Nothing was set since the rebuild, and the flush still creates a store, in the new folder.
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::exists(other + "UserDefault.xml"));
}

TEST_F(UserDefaultTest, ADamagedStoreCostsAtMostTheLastChangeAndKeepsItsBytes) {
    // One way to spoil the store. It is applied after two flushes, when the file holds 499 coins
    // and its copy 500.
    struct Damage {
        const char* what;
        std::function<void(const std::string&)> apply;
        bool keptInPlace;  // not moved aside nor written over in that run
    };
    const Damage damages[] = {
        {"cut short",
         [](const std::string& f) {
             const std::string text = readAll(f);
             // Half the text has lost its closing tags.
             writeAll(f, text.substr(0, text.size() / 2));
         },
         false},
        {"bad value",
         [](const std::string& f) {
             std::string text = readAll(f);
             // The text found is 13 characters long and so is its replacement. The XML stays well
             // formed, but 4x9 is no integer.
             text.replace(text.find("<integer>499<"), 13, "<integer>4x9<");
             writeAll(f, text);
         },
         false},
        {"zero byte",
         [](const std::string& f) {
             std::string text = readAll(f);
             // Three places into the name, which becomes "Pom", a zero byte and "kin".
             text.insert(text.find("Pomkin") + 3, 1, '\0');
             writeAll(f, text);
         },
         false},
        {"unreadable (no right to read it)", [](const std::string& f) { ::chmod(f.c_str(), 0); }, true},
        {"missing with its copy present", [](const std::string& f) { std::filesystem::remove(f); }, false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::filesystem::remove_all(writablePath());
        std::filesystem::create_directories(writablePath());
        // Makes the store forget the previous case, whose files have just been deleted.
        store->reloadFromDisk();
        store->setIntegerForKey("store_balance_pomkin_coins", 500);
        store->setStringForKey("username", "Pomkin");
        ASSERT_TRUE(store->flush());
        store->setIntegerForKey("store_balance_pomkin_coins", 499);  // the last change
        ASSERT_TRUE(store->flush());
        damage.apply(file());
        const bool present = std::filesystem::exists(file());
        const std::string damaged = present ? readAll(file()) : "";

        // Comes after the damaged bytes were read, because from here on a file of mode 000 cannot
        // be opened. It ends with the round, so the next one starts with full rights.
        NoRightToRead noRight;
        ASSERT_TRUE(noRight.active());
        log.clear();
        store->reloadFromDisk();
        // The 500 comes from the copy; only the change to 499 is lost.
        EXPECT_EQ(store->getIntegerForKey("store_balance_pomkin_coins"), 500);
        EXPECT_EQ(store->getStringForKey("username"), "Pomkin");
        EXPECT_TRUE(log.containsSubstring("read the previous settings " + previous()));

        store->setIntegerForKey("store_balance_pomkin_coins", 498);
        // A file that merely cannot be read may still hold good settings, so flush refuses to
        // replace it, and 498 stays in memory only.
        if (damage.keptInPlace) {
            EXPECT_FALSE(store->flush());
            EXPECT_TRUE(std::filesystem::exists(file()));
            EXPECT_FALSE(std::filesystem::exists(setAside()));
            ::chmod(file().c_str(), 0644);
            EXPECT_EQ(readAll(file()), damaged);
            continue;
        }
        // A missing file has no bytes to set aside.
        if (present) {
            EXPECT_EQ(readAll(setAside()), damaged);
        }
        EXPECT_TRUE(store->flush());
        store->reloadFromDisk();
        EXPECT_EQ(store->getIntegerForKey("store_balance_pomkin_coins"), 498);
        // Never set again after the damage: it came from the copy and was written back along with
        // the 498.
        EXPECT_EQ(store->getStringForKey("username"), "Pomkin");
    }
}

TEST_F(UserDefaultTest, EveryTextASetterAcceptsReadsBackTheSame) {
    store->setStringForKey("username", "Pomkin");
    // XML 1.0 has no place for \v, \f or \x01, and \xff is not valid UTF-8. The blanks around the
    // third text would show any trimming.
    const std::vector<std::string> texts = {"\v", "\f", " \v\f ", "a\tb", "\x01\x7f\xff"};
    for (size_t i = 0; i < texts.size(); ++i) store->setStringForKey("text" + std::to_string(i), texts[i]);
    // XML cannot carry a zero byte: refused, the old value stays.
    store->setStringForKey("username", std::string("a\0b", 3));
    EXPECT_TRUE(log.containsSubstring("UserDefault: refused"));
    // Keys are held to the same rule, so this one is not stored and reads back as 0 at the end.
    store->setIntegerForKey(std::string("k\0ey", 4), 1);
    ASSERT_TRUE(store->flush());
    store->reloadFromDisk();
    EXPECT_EQ(store->getStringForKey("username"), "Pomkin");
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(store->getStringForKey("text" + std::to_string(i)), texts[i]);
    EXPECT_EQ(store->getIntegerForKey(std::string("k\0ey", 4)), 0);
}

TEST_F(UserDefaultTest, AStartRemovesTheTemporariesAKilledWriteLeft) {
    const std::string left[] = {file() + ".tmp-a1B2c3", SecretStore::getFilePath() + ".tmp-Zz9yX8"};
    // The same ending on a name that neither store writes. It has to survive, so the ending alone
    // is no reason to delete.
    const std::string other = writablePath() + "other.xml.tmp-a1B2c3";
    for (const auto& name : left) writeAll(name, "<plist");
    writeAll(other, "not ours");
    // The first read of each store sets off its clean-up, so both are asked before the folder is
    // checked.
    EXPECT_EQ(store->getIntegerForKey("a"), 0);
    EXPECT_EQ(SecretStore::getInstance()->getString("a"), "");
    for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(name)) << name;
    EXPECT_TRUE(std::filesystem::exists(other));
}
