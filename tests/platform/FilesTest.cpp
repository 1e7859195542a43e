/*
 * Exercises FileUtils and the property list reader and writer on real files below the test's
 * writable folder. The tests set up files with put(), which writes behind the back of FileUtils,
 * then read, look up, write or remove through the shared instance and compare results and log
 * lines. Log counts are part of the contract: malformed data, refused names and failed writes are
 * reported, while missing files are silent. Lookup results are remembered, so the order of writes
 * and lookups matters in several tests.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/base/SharedInstance.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FilesTest : public EngineTest {
protected:
    // Takes a path relative to the writable folder and creates the parent folders. Binary mode
    // keeps the bytes exactly as given, and the temporary stream is closed at the end of its
    // statement, so the file is complete on return. FileUtils does not learn of the write.
    void put(const std::string& relative, const std::string& text) {
        std::filesystem::path p = writablePath() + relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    CurrentInstance<FileUtils> files;
};

// Puts the body into the document frame without escaping or checking it, so callers can pass
// broken or empty markup on purpose.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>";
}

Value map(std::initializer_list<std::pair<const std::string, Value>> items) { return Value(ValueMap(items)); }
Value list(std::initializer_list<Value> items) { return Value(ValueVector(items)); }

}  // namespace

// Each document is read twice, from memory and from a file, and both ways must give the same
// result. 4294967296 is 2^32, too large for a 32-bit int, so it is expected as a double. The case
// "not XML" leaves its dict open when the plist element closes, which makes the whole document
// malformed.
TEST_F(FilesTest, PropertyListDocuments) {
    struct Case {
        const char* name;
        std::string body;
        Value expected;  // the root dictionary; a null value means an empty map and one log line
    };
    const Case cases[] = {
        {"scalars",
         "<dict><key>i</key><integer>-42</integer><key>r</key><real>2.5</real>"
         "<key>t</key><true/><key>f</key><false/><key>s</key><string> a &amp; b </string>"
         "<key>e</key><string/><key>d</key><date>2026-01-02T03:04:05Z</date></dict>",
         map({{"i", Value(-42)},
              {"r", Value(2.5)},
              {"t", Value(true)},
              {"f", Value(false)},
              {"s", Value(" a & b ")},
              {"e", Value("")},
              {"d", Value("2026-01-02T03:04:05Z")}})},
        {"nested",
         "<dict><key>levels</key><array><dict><key>phases</key><array><integer>1</integer>"
         "<string>x</string></array></dict><array/></array><key>empty</key><dict/></dict>",
         map({{"levels", list({map({{"phases", list({Value(1), Value("x")})}}), list({})})},
              {"empty", map({})}})},
        {"empty dictionary", "<dict/>", map({})},
        {"wide integer kept as a real", "<dict><key>big</key><integer>4294967296</integer></dict>",
         map({{"big", Value(4294967296.0)}})},
        {"not XML", "<dict><key>a</key><integer>1</integer>", Value()},
        {"key without value", "<dict><key>a</key></dict>", Value()},
        {"value without key", "<dict><integer>1</integer></dict>", Value()},
        {"bad integer", "<dict><key>a</key><integer>12x</integer></dict>", Value()},
        {"bad real", "<dict><key>a</key><real>--</real></dict>", Value()},
        {"unknown element", "<dict><key>a</key><thing/></dict>", Value()},
        {"array at the top", "<array><integer>1</integer></array>", Value()},
        {"no value", "", Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log must be empty at the start of each case, because the line count below is exact.
        log.clear();
        std::string doc = plist(c.body);
        ValueMap fromData = files->getValueMapFromData(doc.data(), doc.size());
        put("case.plist", doc);
        ValueMap fromFile = files->getValueMapFromFile(writablePath() + "case.plist");
        // Value() is null while map({}) is not, so the empty dictionary counts as a success with
        // no log lines, although both results are empty maps.
        if (c.expected.isNull()) {
            EXPECT_TRUE(fromData.empty());
            EXPECT_TRUE(fromFile.empty());
            // One line comes from each of the two reads. The second belongs to the file read and
            // must name the file, which the read from memory cannot do.
            ASSERT_EQ(log.lines().size(), 2u);
            EXPECT_NE(log.lines()[1].find("case.plist"), std::string::npos) << log.lines()[1];
        } else {
            EXPECT_EQ(Value(fromData), c.expected) << Value(fromData).getDescription();
            EXPECT_EQ(Value(fromFile), c.expected);
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST_F(FilesTest, ValueVectorFromFileAndMissingOrEmptyFilesAreSilent) {
    put("list.plist", plist("<array><integer>1</integer><true/></array>"));
    EXPECT_EQ(Value(files->getValueVectorFromFile(writablePath() + "list.plist")),
              list({Value(1), Value(true)}));
    // A dictionary where an array is wanted gives an empty vector and one log line. The count of 1
    // also proves that the good list above logged nothing.
    put("map.plist", plist("<dict/>"));
    EXPECT_TRUE(files->getValueVectorFromFile(writablePath() + "map.plist").empty());
    EXPECT_EQ(log.lines().size(), 1u);

    log.clear();
    // An empty file is treated like a missing one: an empty result and no log line, unlike a file
    // with malformed content.
    put("empty.plist", "");
    EXPECT_TRUE(files->getValueMapFromFile(writablePath() + "empty.plist").empty());
    EXPECT_TRUE(files->getValueMapFromFile(writablePath() + "missing.plist").empty());
    EXPECT_TRUE(files->getDataFromFile("missing.bin").empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilesTest, SearchPathsResolutionsAndRoot) {
    const std::string root = writablePath() + "pkg/";
    put("pkg/top.txt", "root");
    put("pkg/Published-Mobile/a.txt", "mobile");
    put("pkg/Published-Mobile/resources-phonehd/a.txt", "phonehd");
    put("pkg/Published-Mobile/audio/hd/s.mp3", "hd sound");
    put("pkg/Published-Mobile/audio/s.mp3", "sound");
    put("abs/b.txt", "absolute search path");
    // The root is passed without its final slash, and the getter must return it with one.
    files->setResourceRoot(root.substr(0, root.size() - 1));
    EXPECT_EQ(files->getResourceRoot(), root);

    // Before any search path the root alone is searched.
    EXPECT_EQ(files->getStringFromFile("top.txt"), "root");
    EXPECT_EQ(files->fullPathForFilename("a.txt"), "");

    // Passing true puts a path in front, otherwise it goes to the end. Relative entries are kept
    // as given and joined to the root at lookup, absolute ones are used alone, and a path already
    // listed keeps its place.
    files->setSearchPaths({"Published-Mobile"});
    files->addSearchPath("Published-Mobile/resources-phonehd", true);
    files->addSearchPath(writablePath() + "abs");
    files->addSearchPath("Published-Mobile");  // already listed
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{"Published-Mobile/resources-phonehd", "Published-Mobile",
                                        writablePath() + "abs"}));
    // Both folders hold an a.txt, so the result shows that the path put in front wins.
    EXPECT_EQ(files->fullPathForFilename("a.txt"), root + "Published-Mobile/resources-phonehd/a.txt");
    EXPECT_EQ(files->getStringFromFile("b.txt"), "absolute search path");
    EXPECT_EQ(files->getStringFromFile("top.txt"), "root");  // the root stays the last resort
    EXPECT_EQ(files->getStringFromFile("audio/s.mp3"), "sound");

    // An appended resolution is tried after the plain folder, one put in front before it.
    files->addSearchResolutionsOrder("hd");
    EXPECT_EQ(files->getSearchResolutionsOrder(), (std::vector<std::string>{"", "hd/"}));
    EXPECT_EQ(files->getStringFromFile("audio/s.mp3"), "sound");
    // Setting the order without a plain entry adds the empty one at the end, so files outside any
    // resolution folder are still found. The resolution folder goes between the name's folder and
    // its last part: audio/s.mp3 is tried as audio/hd/s.mp3 first, which gives "hd sound".
    files->setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(files->getSearchResolutionsOrder(), (std::vector<std::string>{"hd/", ""}));
    EXPECT_EQ(files->getStringFromFile("audio/s.mp3"), "hd sound");

    EXPECT_TRUE(files->isFileExist("a.txt"));
    EXPECT_FALSE(files->isFileExist("Published-Mobile"));  // a folder is not a file
    EXPECT_FALSE(files->isFileExist("nothing.txt"));
    EXPECT_EQ(files->fullPathForFilename(""), "");
    // Absolute names are taken as they are, found or not.
    EXPECT_EQ(files->fullPathForFilename("/no/such/file"), "/no/such/file");
    EXPECT_EQ(files->getStringFromFile(writablePath() + "abs/b.txt"), "absolute search path");
    EXPECT_TRUE(log.lines().empty());
}

// A name is refused for having a ".." component, wherever it would lead: a/../x.txt is refused
// even though it would stay inside the root. Lookup and read each log their own line, hence two
// lines per name.
TEST_F(FilesTest, NamesWithParentComponentsAreRefused) {
    // This file really exists just above the root, so an empty result means the name was refused
    // and not merely missing.
    put("secret.txt", "outside");
    put("pkg/inner/x.txt", "inside");
    files->setResourceRoot(writablePath() + "pkg");
    files->setSearchPaths({"inner"});
    for (const char* name : {"../secret.txt", "inner/../../secret.txt", "..", "a/../x.txt"}) {
        SCOPED_TRACE(name);
        log.clear();
        EXPECT_EQ(files->fullPathForFilename(name), "");
        EXPECT_TRUE(files->getDataFromFile(name).empty());
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_NE(log.lines()[0].find("'..'"), std::string::npos) << log.lines()[0];
    }
    // Dots inside a name are fine.
    put("pkg/inner/..x.txt", "dots");
    // Only a whole component equal to ".." counts, so a name that begins with two dots and one
    // that starts with "./" are both found.
    EXPECT_EQ(files->getStringFromFile("..x.txt"), "dots");
    EXPECT_EQ(files->getStringFromFile("./x.txt"), "inside");
}

TEST_F(FilesTest, WritablePathAlwaysEndsWithSlash) {
    files->setWritablePath(writablePath() + "data");
    EXPECT_EQ(files->getWritablePath(), writablePath() + "data/");
    // A path that already ends in a slash must not get a second one, since the tests build file
    // names by plain concatenation.
    files->setWritablePath(writablePath());
    EXPECT_EQ(files->getWritablePath(), writablePath());
}

TEST_F(FilesTest, AtomicWritesReplaceTheFileAndLeaveNoTemporary) {
    const std::string target = writablePath() + "game_configuration.plist";
    EXPECT_TRUE(files->writeStringToFile("old", target));
    ::chmod(target.c_str(), 0640);
    // The mode was set to 0640 beforehand, so the check below can tell a kept mode from that of a
    // newly made file.
    EXPECT_TRUE(files->writeDataToFile({'n', 'e', 'w'}, target));
    EXPECT_EQ(files->getStringFromFile(target), "new");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the old file's permissions carry over
    // Writing no bytes is a success that leaves a file of length 0; it neither fails nor keeps the
    // old text.
    EXPECT_TRUE(files->writeDataToFile({}, target));
    EXPECT_EQ(std::filesystem::file_size(target), 0u);
    int entries = 0;
    // Adds 1 for each regular file. A total of 1 means that only the target is left after three
    // writes.
    for (auto& e : std::filesystem::directory_iterator(writablePath())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilesTest, FailedWritesReportFalseAndKeepTheOldFile) {
    const std::string dir = writablePath() + "store/";
    const std::string target = dir + "f.txt";
    ASSERT_TRUE(files->createDirectory(dir + "deeper"));
    const std::string big(4096, 'x');
    // One way to make a write fail, with the step that lifts the fault again.
    struct Way {
        const char* name;
        std::function<bool()> fail;  // sets the fault up; false when it cannot be made here
        std::function<void()> undo;
    };
    // Filled by the first fault and read by its undo step, so it has to live outside both lambdas.
    rlimit oldLimit{};
    const Way ways[] = {
        {"disk full",
         [&] {
             ::signal(SIGXFSZ, SIG_IGN);
             ::getrlimit(RLIMIT_FSIZE, &oldLimit);
             // Only the soft limit is lowered, so the undo step may raise it again without
             // privileges. The 4096-byte text passes the limit of 100 bytes, and with SIGXFSZ
             // ignored the write fails with an error instead of ending the process.
             rlimit small = oldLimit;
             small.rlim_cur = 100;
             return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
         },
         [&] { ::setrlimit(RLIMIT_FSIZE, &oldLimit); }},
        {"unwritable folder",
         [&] { return ::chmod(dir.c_str(), 0500) == 0 && ::access(dir.c_str(), W_OK) != 0; },
         [&] { ::chmod(dir.c_str(), 0700); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Renews the old content in every round, while no fault is active, so there is something
        // to keep.
        ASSERT_TRUE(files->writeStringToFile("kept", target));
        log.clear();
        const bool made = way.fail();
        const bool written = files->writeStringToFile(big, target);
        // The fault is lifted before anything is checked: reading and listing need a working
        // folder, and a limit left in force would disturb later tests. This also runs when the
        // fault could not be made.
        way.undo();
        if (!made) continue;  // root writes into any folder whatever its mode
        EXPECT_FALSE(written);
        EXPECT_EQ(files->getStringFromFile(target), "kept");
        EXPECT_EQ(log.lines().size(), 1u);
        auto it = std::filesystem::directory_iterator(dir);
        EXPECT_EQ(std::distance(begin(it), end(it)), 2);  // f.txt and deeper, no temporary
    }

    log.clear();
    // Missing parent folders make the write fail, as they are not created on the way. This and the
    // folder in the way below log one line each.
    EXPECT_FALSE(files->writeStringToFile("x", writablePath() + "no/such/folder/f.txt"));
    EXPECT_FALSE(files->writeStringToFile("x", dir + "deeper"));  // a folder in the way
    EXPECT_TRUE(std::filesystem::is_directory(dir + "deeper"));
    EXPECT_EQ(log.lines().size(), 2u);

    EXPECT_TRUE(files->removeFile(target));
    EXPECT_FALSE(files->isFileExist(target));
    // The file is already gone, so a second removal reports false.
    EXPECT_FALSE(files->removeFile(target));
}

TEST_F(FilesTest, WrittenPropertyListsReadBackTheSame) {
    // Property list keys are text, so the integer key 3 is expected back as "3".
    ValueMapIntKey byNumber{{3, Value("three")}};
    ValueMap root{
        {"b", Value(true)},
        {"i", Value(-7)},
        {"f", Value(0.15f)},
        {"d", Value(1e-300)},
        {"s", Value("<a & \"b\">")},
        // Blank text and line ends survive the XML reader's rules.
        {"blank", Value("  \t")},
        {"line ends", Value(" a\r\nb\rc\n")},
        {" ", Value("")},
        {"key with <markup>", Value(ValueVector{Value(1), Value(ValueMap{}), Value(ValueVector{})})},
        {"numbers", Value(byNumber)},
        {"dropped", Value()}};
    // Goes through text and back without a file, so a difference comes from the writer or the
    // reader alone.
    std::string text = writePropertyList(Value(root));
    ValueMap back = files->getValueMapFromData(text.data(), text.size());
    ValueMap expected = root;
    // A null value has no form in a property list, so the writer leaves out its entry, key
    // included.
    expected.erase("dropped");
    // Widening 0.15f directly would give about 0.150000006, while the written text 0.15 reads back
    // as the double 0.15.
    expected["f"] = Value(0.15);  // reals read back as doubles, from the float's shortest text
    expected["numbers"] = Value(ValueMap{{"3", Value("three")}});
    EXPECT_EQ(Value(back), Value(expected)) << text;
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilesTest, ResetRestoresFirstUseState) {
    files->setResourceRoot("/pkg");
    files->addSearchPath("Published-Mobile");
    files->addSearchResolutionsOrder("hd", true);
    engine::rebuildSharedInstances();
    EXPECT_EQ(files->getResourceRoot(), "");
    EXPECT_TRUE(files->getSearchPaths().empty());
    // The first-use order is not an empty list: it holds the empty entry that stands for the plain
    // folder.
    EXPECT_EQ(files->getSearchResolutionsOrder(), std::vector<std::string>{""});
    EXPECT_EQ(files->getWritablePath().back(), '/');
}

TEST_F(FilesTest, FilenameLookupRenamesBeforeTheSearch) {
    files->setResourceRoot(writablePath());
    put("real.png", "png");
    // A lookup file needs metadata with a version and a filenames dictionary that maps asked names
    // to real ones. It is itself found through the normal search.
    put("fileLookup.plist",
        plist("<dict><key>metadata</key><dict><key>version</key><integer>1</integer></dict>"
              "<key>filenames</key><dict><key>alias.png</key><string>real.png</string>"
              "<key>escape.png</key><string>../x.png</string></dict></dict>"));
    files->loadFilenameLookupDictionaryFromFile("fileLookup.plist");
    EXPECT_EQ(files->fullPathForFilename("alias.png"), writablePath() + "real.png");
    // A name without a mapping goes to the search unchanged.
    EXPECT_EQ(files->fullPathForFilename("real.png"), writablePath() + "real.png");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(files->fullPathForFilename("escape.png"), "");  // a mapped name is data too
    EXPECT_EQ(log.lines().size(), 1u);

    log.clear();
    put("v2.plist", plist("<dict><key>metadata</key><dict><key>version</key><integer>2</integer></dict>"
                          "<key>filenames</key><dict><key>a</key><string>b</string></dict></dict>"));
    files->loadFilenameLookupDictionaryFromFile("v2.plist");
    // Loading a file of another version also drops the earlier mapping: alias.png is now searched
    // under its own name, and no such file exists. That miss is silent, so the log holds just the
    // version line.
    EXPECT_EQ(files->fullPathForFilename("alias.png"), "");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"FileUtils::loadFilenameLookupDictionaryFromFile: no "
                                                    "file-name lookup in 'v2.plist' (version 2)"});
}

TEST_F(FilesTest, RememberedLookupsAreForgottenWhenTheSearchChangesOrAFileIsWritten) {
    files->setResourceRoot(writablePath());
    const std::string other = writablePath() + "other.txt";
    // Every entry must make FileUtils forget its remembered misses. The changes pile up from round
    // to round, and the removal comes after the write because it deletes the file written there.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"search paths set", [&] { files->setSearchPaths({"sub"}); }},
        {"search path added", [&] { files->addSearchPath("more"); }},
        {"resolutions set", [&] { files->setSearchResolutionsOrder({"hd"}); }},
        {"resolution added", [&] { files->addSearchResolutionsOrder("sd"); }},
        {"lookup dictionary set", [&] { files->setFilenameLookupDictionary({}); }},
        {"writable folder set", [&] { files->setWritablePath(writablePath()); }},
        {"a file written", [&] { files->writeStringToFile("y", other); }},
        {"a file removed", [&] { files->removeFile(other); }},
    };
    int n = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        // A new name per round (late0.txt, late1.txt and so on) keeps an answer remembered in one
        // round from deciding the next.
        std::string name = "late" + std::to_string(n++) + ".txt";
        // This first lookup is what plants the remembered miss.
        EXPECT_EQ(files->fullPathForFilename(name), "");
        put(name, "x");  // made behind the lookup's back: still remembered as missing
        EXPECT_FALSE(files->isFileExist(name));
        change.second();
        // The files lie directly in the root, which is searched last whatever the paths are, so
        // the changed search settings cannot hide them.
        EXPECT_EQ(files->getStringFromFile(name), "x");
    }
    // The very file written after a miss is found.
    EXPECT_FALSE(files->isFileExist("new.txt"));
    files->writeStringToFile("new", writablePath() + "new.txt");
    EXPECT_EQ(files->getStringFromFile("new.txt"), "new");
}
