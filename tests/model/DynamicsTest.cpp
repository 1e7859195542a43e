/*
 * Drives the configuration store through its start-up paths and checks three things after each:
 * the bytes left on disk, the values returned and the lines logged. A test first writes a packaged
 * file and often plants a stored copy, then calls loadDynamics() and inspects the result. Loading
 * prefers the stored copy, makes it again from the package when it is absent or lacks a "levels"
 * array, and falls back to reading the package when no copy can be made. The last tests call the
 * write and update steps directly, because loading builds on their return values and their
 * temporary file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ModelTest.h"
#include "engine/io/UserDefault.h"
#include "model/PKGameDynamics.h"
#include "support/FullDisk.h"

namespace {

// Takes just the characters, without a terminating zero, so bytesOf("old") is 3 bytes and the file
// sizes and contents compared below match the text exactly.
std::vector<unsigned char> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

class Dynamics : public ModelTest {
protected:
    PKGameDynamics* store() { return PKGameDynamics::getInstance(); }
    // Holds the one thing a load insists on, a root dictionary whose "levels" is an array. Tests
    // that need an unusable copy break precisely this.
    const std::string packaged =
        plist("<key>levels</key><array><dict><key>title</key><string>P</string></dict></array>");
};

TEST_F(Dynamics, FirstLaunchCopiesThePackagedFileByteForByte) {
    writePackageFile("game_configuration.plist", packaged);
    engine::ValueMap root = store()->loadDynamics();
    const std::string stored = storedConfigurationPath();
    // The whole log is compared, so an extra, missing or reordered line fails. The byte count is
    // taken from the text itself and stays right if the sample changes.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "-- Writing internal storage file from 'Resources' folder --",
                               "Complete file path: game_configuration.plist",
                               "Full path: " + packageDir() + "game_configuration.plist",
                               "Inner storage path: " + stored,
                               "File opened",
                               "Writing " + std::to_string(packaged.size()) + " bytes",
                               "File written",
                               "File closed",
                               "-- done --",
                               "Loading " + stored,
                           }));
    EXPECT_EQ(readFile(stored), packaged);
    EXPECT_EQ(root.count("levels"), 1u);
    // Writes go to a ".tmp" neighbour that is then renamed over the target, so a finished write
    // must leave no such file.
    EXPECT_FALSE(std::filesystem::exists(stored + ".tmp"));
}

TEST_F(Dynamics, LaterLaunchesReadOnlyTheWritableCopy) {
    writePackageFile("game_configuration.plist", packaged);
    store()->loadDynamics();
    // A newer packaged default does not reach a device that already holds a copy.
    writePackageFile("game_configuration.plist",
                     plist("<key>levels</key><array></array><key>accelerators</key><array></array>"));
    // Drops the lines of the first load, so the exact comparison below covers the second one
    // alone.
    log.clear();
    engine::ValueMap root = store()->loadDynamics();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Loading " + storedConfigurationPath()}));
    // Only the second package has "accelerators", so a count of 0 proves that the values came from
    // the stored copy.
    EXPECT_EQ(root.count("accelerators"), 0u);
    EXPECT_EQ(readFile(storedConfigurationPath()), packaged);
}

TEST_F(Dynamics, AStoredCopyWithoutLevelsIsRestoredFromThePackage) {
    writePackageFile("game_configuration.plist", packaged);
    // Three degrees of damage: text that does not parse, a dictionary without the key, and the key
    // with a string instead of an array. The last shows that finding the key is not enough; its
    // type counts too.
    for (const std::string& broken : {std::string("not a property list"), plist("<key>x</key><true/>"),
                                      plist("<key>levels</key><string>oops</string>")}) {
        // The stream is a temporary, destroyed at the end of the statement, so the text is flushed
        // and the file closed before the load reads it.
        std::ofstream(storedConfigurationPath(), std::ios::binary | std::ios::trunc) << broken;
        log.clear();
        engine::ValueMap root = store()->loadDynamics();
        EXPECT_EQ(readFile(storedConfigurationPath()), packaged) << broken;
        EXPECT_EQ(root.count("levels"), 1u);
        EXPECT_TRUE(log.contains("Stored configuration has no 'levels' array: restoring the packaged one"));
        // After the restore, the load must go back to the stored path. Ending on the package path
        // would mean that the copy had failed.
        EXPECT_EQ(log.lines().back(), "Loading " + storedConfigurationPath());
    }
}

TEST_F(Dynamics, AStoredCopyLeftEmptyByAPowerCutIsMadeAgain) {
    // The packaged copy is not synced, so a power cut can leave it empty or missing.
    writePackageFile("game_configuration.plist", packaged);
    ASSERT_EQ(store()->loadDynamics().count("levels"), 1u);
    // Opening with trunc and closing at once leaves a file of 0 bytes that still exists, so a
    // check for existence alone would accept it.
    std::ofstream(storedConfigurationPath(), std::ios::binary | std::ios::trunc).close();
    EXPECT_EQ(store()->loadDynamics().count("levels"), 1u);
    EXPECT_EQ(readFile(storedConfigurationPath()), packaged);
}

TEST_F(Dynamics, AStoredCopyThatCannotBeOpenedIsReplaced) {
    writePackageFile("game_configuration.plist", packaged);
    // A link to nowhere exists in the folder but cannot be opened, even by a privileged user.
    std::filesystem::create_symlink(writablePath() + "gone.plist", storedConfigurationPath());
    EXPECT_EQ(store()->loadDynamics().count("levels"), 1u);
    EXPECT_TRUE(log.contains("-- Writing internal storage file from 'Resources' folder --"));
    // is_symlink() looks at the link itself, while exists() would follow it. The rename replaces
    // the link; writing through it would have created "gone.plist" and kept the link.
    EXPECT_FALSE(std::filesystem::is_symlink(storedConfigurationPath()));
    EXPECT_EQ(readFile(storedConfigurationPath()), packaged);
}

TEST_F(Dynamics, WhenNoCopyCanBeMadeThePackagedFileIsReadDirectly) {
    writePackageFile("game_configuration.plist", packaged);
    // A case without text starts with no stored file at all. The other starts with one that has to
    // be restored, so both routes into the copy step meet the full disk.
    const std::pair<const char*, std::string> storedCopies[] = {
        {"first start", ""},
        {"stored copy without levels", plist("<key>x</key><true/>")},
    };
    for (const auto& copy : storedCopies) {
        SCOPED_TRACE(copy.first);
        std::filesystem::remove(storedConfigurationPath());
        if (!copy.second.empty()) std::ofstream(storedConfigurationPath()) << copy.second;
        log.clear();
        // Declared outside the inner block so that the result outlives FullDisk, whose lifetime is
        // limited to the load.
        engine::ValueMap root;
        {
            FullDisk full;
            ASSERT_TRUE(full.active());
            root = store()->loadDynamics();
        }
        EXPECT_EQ(root.count("levels"), 1u);
        EXPECT_EQ(log.lines().back(), "Loading " + packageDir() + "game_configuration.plist");
        // A failed copy must neither create a stored file nor remove the one that was there, so
        // existence afterwards equals existence before.
        EXPECT_EQ(std::filesystem::exists(storedConfigurationPath()), !copy.second.empty());
    }
}

TEST_F(Dynamics, AnEmptyPackagedFileIsNeverCopied) {
    writePackageFile("game_configuration.plist", "");
    // With neither a stored nor a packaged configuration to read, the caller gets an empty map and
    // has to cope with that.
    EXPECT_TRUE(store()->loadDynamics().empty());
    EXPECT_TRUE(log.contains("Packaged game_configuration.plist is empty or missing: not copied"));
    EXPECT_FALSE(std::filesystem::exists(storedConfigurationPath()));
    // So the next launch with a good package still gets its copy.
    writePackageFile("game_configuration.plist", packaged);
    EXPECT_EQ(store()->loadDynamics().count("levels"), 1u);
    EXPECT_EQ(readFile(storedConfigurationPath()), packaged);
}

TEST_F(Dynamics, WritesReportWhetherTheyLanded) {
    const std::string path = writablePath() + "out.plist";
    EXPECT_TRUE(store()->writeDataToInternalStorage(bytesOf("old"), path));
    // The second write to the same path must replace the first. Appending would leave "oldnew".
    EXPECT_TRUE(store()->writeDataToInternalStorage(bytesOf("new"), path));
    EXPECT_EQ(readFile(path), "new");

    log.clear();
    // No data is still a valid write: it succeeds and cuts the file from 3 bytes to 0. Refusing an
    // empty package is therefore the job of the copy step, not of this method.
    EXPECT_TRUE(store()->writeDataToInternalStorage({}, path));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_TRUE(log.contains("Writing 0 bytes"));

    log.clear();
    // The write does not create parent folders, so it fails at opening, before any "File opened"
    // line.
    EXPECT_FALSE(
        store()->writeDataToInternalStorage(bytesOf("x"), writablePath() + "no/such/folder/f.plist"));
    EXPECT_TRUE(log.contains("Could not open file"));
    EXPECT_FALSE(log.contains("File opened"));

    // The rename fails over a folder: reported, and no temporary file is left behind.
    const std::string folder = writablePath() + "folder";
    // Here the temporary file opens and fills normally and only the last step fails, which is why
    // the message differs from the one for a failed opening.
    std::filesystem::create_directories(folder + "/inside");
    log.clear();
    EXPECT_FALSE(store()->writeDataToInternalStorage(bytesOf("x"), folder));
    EXPECT_TRUE(log.contains("Could not write file " + folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(folder + ".tmp"));
}

TEST_F(Dynamics, RestoringThePackagedCopyForgetsTheDownloadedVersion) {
    writePackageFile("game_configuration.plist", packaged);
    // Each function plants one kind of stored copy that loading must replace. They run inside the
    // loop, after the previous case's file has been removed.
    const std::pair<const char*, std::function<void()>> storedCopies[] = {
        {"without levels", [&] { std::ofstream(storedConfigurationPath()) << plist("<key>x</key><true/>"); }},
        {"unreadable",
         [&] { std::filesystem::create_symlink(writablePath() + "gone.plist", storedConfigurationPath()); }},
    };
    for (const auto& copy : storedCopies) {
        SCOPED_TRACE(copy.first);
        std::filesystem::remove(storedConfigurationPath());
        copy.second();
        // Any version above 0 would do. If it survived the restore, the game would hold the
        // packaged file while claiming version 7, and a download numbered 7 or lower would be
        // passed over.
        engine::UserDefault::getInstance()->setIntegerForKey("game_configuration_version", 7);
        engine::UserDefault::getInstance()->flush();
        EXPECT_EQ(store()->loadDynamics().count("levels"), 1u);
        // Reads the saved values again, so the check covers what reached the disk and not just the
        // value in memory.
        engine::UserDefault::getInstance()->reloadFromDisk();
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("game_configuration_version"), 0);
    }
}

TEST_F(Dynamics, UpdateWritesThePackagedFileToTheWritableCopy) {
    writePackageFile("newer.plist", packaged);
    // Nothing has been loaded yet, so the stored copy checked below can only come from this call.
    // The source name is free; the target is the one stored path.
    EXPECT_TRUE(store()->updateInnerConfigurationFile("newer.plist"));
    EXPECT_EQ(readFile(storedConfigurationPath()), packaged);
    EXPECT_TRUE(store()->existsDefaultConfigurationFileInInternalStorage());
    EXPECT_FALSE(store()->updateInnerConfigurationFile("missing.plist"));
}
