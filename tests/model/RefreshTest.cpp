/*
 * Runs the configuration refresh from end to end against a local HTTP server. A refresh asks for
 * the newest version, compares it with the saved one, downloads the named file, checks it, stores
 * it and reloads the model, all while frames are pumped. The fixture starts from a loaded original
 * configuration, and its helpers set the server's answers and compare the three places that must
 * agree: the stored file, the model in memory and the saved version. Further tests check when the
 * keys may be sent and how JSON becomes engine values.
 */
#include <jansson.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CatalogueConfig.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "model/PKBackendSettings.h"
#include "model/PKModelGameController.h"
#include "model/RVGFileDownloader.h"
#include "support/FramePump.h"
#include "support/FullDisk.h"
#include "support/TestHttpServer.h"

namespace {

// Fixed texts that can be searched for: they must arrive in the request headers and must not turn
// up in the log.
const char* const kAppId = "app0123456789app0123456789app0123456789a";
const char* const kRestKey = "key0123456789key0123456789key0123456789k";

std::string answerWith(const std::string& records) { return "{\"results\": [" + records + "]}"; }
// The version is inserted as raw JSON, so the caller chooses its kind: 7 gives a number and
// "\"7\"" gives a string.
std::string record(const std::string& version, const std::string& fileName = "conf.plist") {
    return "{\"version\": " + version + ", \"fileName\": \"" + fileName + "\"}";
}

class RefreshTest : public ModelTest {
protected:
    // The order matters. The package must be there before the controller is asked for, since that
    // loads the configuration and leaves the stored copy which expectUnchanged() reads. Clearing
    // the log last lets expectSkipped() compare all of it.
    void SetUp() override {
        ModelTest::SetUp();
        writePackageFile("game_configuration.plist", original);
        PKModelGameController::getInstance();
        writeSettings(writablePath());
        log.clear();
    }

    // The address ends in a slash here and has none where the environment supplies it. The request
    // path is the same in both, so joining must not double or drop the slash.
    void writeSettings(const std::string& folder) { writeSettings(folder, server.url() + "/"); }
    void writeSettings(const std::string& folder, const std::string& restUrl) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "backend_settings.plist") << plist(
            "<key>rest_base_url</key><string>" + restUrl + "</string>" + "<key>application_id</key><string>" +
            kAppId + "</string>" + "<key>rest_key</key><string>" + kRestKey + "</string>" +
            "<key>configuration_base_url</key><string>" + server.url("/files") + "</string>");
    }

    // Setting a route again replaces its answer, which lets one test go through many answers.
    void answerQuery(const std::string& body, int status = 200) {
        server.route("/1/classes/Level", {status, body});
    }
    void serveFile(const std::string& body, int status = 200) {
        server.route("/files/conf.plist", {status, body});
    }

    // Runs a refresh until the chain has ended: no request of it is waiting for its answer.
    void refresh() {
        // The downloader is a temporary, gone before the first frame runs, so the callbacks of the
        // chain must not depend on it.
        RVGFileDownloader().updateServerVersionIfNecessary();
        ASSERT_TRUE(
            pumpFramesUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
    }

    // A refresh that sends nothing and logs just this line.
    void expectSkipped(const std::string& line) {
        RVGFileDownloader().updateServerVersionIfNecessary();
        // A few frames give a request sent by mistake the chance to reach the server before the
        // list is found empty.
        for (int i = 0; i < 5; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        EXPECT_EQ(log.lines(), std::vector<std::string>{line});
        EXPECT_TRUE(server.requests().empty());
    }

    int storedVersion() {
        return engine::UserDefault::getInstance()->getIntegerForKey("game_configuration_version");
    }
    // Levels are counted from 1, so this is the second price in the list: 100 at the start and 150
    // after the newer file is loaded.
    int levelTwoPrice() { return PKModelGameController::getInstance()->getLevelAt(2).getPrice(); }
    std::vector<std::string> paths() {
        std::vector<std::string> result;
        for (const auto& r : server.requests()) result.push_back(r.path);
        return result;
    }
    // Looks at all three places, because a refresh that fails halfway could change one and not the
    // others. The preferences are read again from disk so that an unsaved value does not hide the
    // saved one.
    void expectUnchanged() {
        EXPECT_EQ(readFile(storedConfigurationPath()), original);
        EXPECT_EQ(levelTwoPrice(), 100);
        engine::UserDefault::getInstance()->reloadFromDisk();
        EXPECT_EQ(storedVersion(), _versionBefore);
    }
    void storeVersion(int v) {
        engine::UserDefault::getInstance()->setIntegerForKey("game_configuration_version", v);
        engine::UserDefault::getInstance()->flush();
        // Remembered so that expectUnchanged() compares with the version this test started from.
        _versionBefore = v;
    }

    // The newer configuration with one stage of these keys in its first level.
    std::string withStage(const std::string& keys) const {
        std::string text = newer;
        // Relies on the first closing tag in the text being that of the first level, so the new
        // keys land inside that level.
        text.insert(text.find("</dict>"), "<key>phases</key><array><dict>" + keys + "</dict></array>");
        return text;
    }
    std::string withStagePaths(int paths) const {
        return withStage("<key>n_paths</key><integer>" + std::to_string(paths) + "</integer>");
    }

    TestHttpServer server;
    // The two configurations differ in each price above 0, so a mix-up shows in the file as well
    // as in the model.
    const std::string original = catalogueConfig({0, 100, 200}, {5, 10});
    const std::string newer = catalogueConfig({0, 150, 300}, {6, 12});

private:
    int _versionBefore = 0;
};

}  // namespace

TEST_F(RefreshTest, ANewerVersionIsFetchedStoredAndLoaded) {
    // With several records the last one counts, not the highest. The version saved below is 1 and
    // the file fetched is "conf.plist", although the first record says 5.
    answerQuery(answerWith(record("5", "old.plist") + "," + record("1")));
    serveFile(newer);
    refresh();

    EXPECT_EQ(paths(), (std::vector<std::string>{"/1/classes/Level", "/files/conf.plist"}));
    auto query = server.requests()[0];
    EXPECT_EQ(query.method, "GET");
    std::vector<std::string> ours;
    // The client may add headers of its own, so only those set by the refresh are kept. Their
    // order is compared too.
    for (const auto& h : query.headers)
        if (h.rfind("X-Parse", 0) == 0 || h.rfind("Content-Type", 0) == 0) ours.push_back(h);
    EXPECT_EQ(ours, (std::vector<std::string>{std::string("X-Parse-Application-Id: ") + kAppId,
                                              std::string("X-Parse-REST-API-Key: ") + kRestKey,
                                              "Content-Type: application/json"}));

    EXPECT_EQ(readFile(storedConfigurationPath()), newer);
    // The download is also kept under "cache", with the same bytes as the stored configuration.
    EXPECT_EQ(readFile(writablePath() + "cache"), newer);
    // The new price is in force at once, without a restart.
    EXPECT_EQ(levelTwoPrice(), 150);
    engine::UserDefault::getInstance()->reloadFromDisk();
    EXPECT_EQ(storedVersion(), 1);

    const auto& lines = log.lines();
    // Gives the position of the first match, or the number of lines if there is none. An absent
    // line thus cannot count as coming before another.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    // The start of the body and its length, not the whole body.
    ASSERT_GT(newer.size(), 256u);
    const std::string buffer =
        "buffer = " + newer.substr(0, 256) + "... (" + std::to_string(newer.size()) + " bytes)";
    EXPECT_LT(at("LA VERSION DE GAME CONFIG ESTA OBSOLETA"), at(buffer));
    EXPECT_LT(at(buffer), at("File closed"));
    EXPECT_EQ(lines.back(), "Updated configuration file");
    // Checks each line of a complete refresh, including the ones about requests, for the two keys.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(kAppId), std::string::npos) << line;
        EXPECT_EQ(line.find(kRestKey), std::string::npos) << line;
    }
}

TEST_F(RefreshTest, StagesWithoutAPathCountAreUsable) {
    // A cooking stage, as in the packaged file, next to a memory stage of the most paths allowed.
    std::string body = withStage("<key>type</key><integer>1</integer>");
    // The first closing array tag belongs to the stages just added, so this becomes their second
    // entry. 1000 is accepted here, and the failure table below refuses 1001, which fixes the
    // limit from both sides.
    body.insert(body.find("</array>"), "<dict><key>type</key><integer>3</integer><key>n_paths</key>"
                                       "<integer>1000</integer></dict>");
    answerQuery(answerWith(record("1")));
    serveFile(body);
    refresh();
    EXPECT_EQ(readFile(storedConfigurationPath()), body);
    engine::UserDefault::getInstance()->reloadFromDisk();
    EXPECT_EQ(storedVersion(), 1);
    EXPECT_EQ(log.lines().back(), "Updated configuration file");
}

TEST_F(RefreshTest, TheVersionReadsFromEveryJsonKind) {
    struct Case {
        const char* json;
        int stored;
        int expected;  // the stored version afterwards
    };
    // Text is read up to the first character that is not part of the number, so " 7 and more"
    // counts as 7 and "+8" as 8, while true counts as 1. A refresh needs a strictly higher
    // version: 7 against 7, 3 against 4 and -1 against 0 change nothing.
    const Case cases[] = {
        {"7", 6, 7}, {"\"7\"", 6, 7}, {"7.0", 6, 7}, {"\" 7 and more\"", 6, 7}, {"true", 0, 1},
        {"7", 7, 7}, {"-1", 0, 0},    {"3", 4, 4},   {"\"+8\"", 7, 8},
    };
    serveFile(newer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Saves the starting version anew for each case, since a successful case before it has
        // raised the number.
        storeVersion(c.stored);
        answerQuery(answerWith(record(c.json)));
        log.clear();
        refresh();
        EXPECT_EQ(storedVersion(), c.expected);
        // The line must appear exactly when the version goes up, so it is also checked for
        // absence.
        EXPECT_EQ(log.contains("LA VERSION DE GAME CONFIG ESTA OBSOLETA"), c.expected != c.stored);
    }
}

TEST_F(RefreshTest, EveryFailureLeavesConfigurationAndVersionAsTheyWere) {
    struct Case {
        const char* what;
        // Runs after the defaults for a successful refresh are in place, so it changes only the
        // one thing that should fail.
        std::function<void()> setUp;
        // Shows how far the chain got: a fault in the answer to the query must not lead to a
        // download.
        std::vector<std::string> expectedPaths;
        std::vector<std::string> expectedLines;  // in order, among the others
        // Needed only where the set-up moves a file that the final check reads. Left empty, it
        // tests as false and is skipped.
        std::function<void()> tearDown = {};
    };
    const std::vector<std::string> both = {"/1/classes/Level", "/files/conf.plist"};
    const std::vector<std::string> queryOnly = {"/1/classes/Level"};
    const std::string fileError = "Error updating configuration file";
    // The oversized file is a good one followed by 4u << 20, or 4194304, spaces. It exceeds 4 MiB
    // whatever the length of the configuration, and its size is the only thing wrong with it.
    const Case cases[] = {
        {"same version",
         [&] {
             // Overrides the saved version 0, so the offered 3 is no longer newer and the chain
             // ends after the query.
             storeVersion(3);
             answerQuery(answerWith(record("3")));
         },
         queryOnly,
         {}},
        {"query not found", [&] { answerQuery("", 404); }, queryOnly, {}},
        {"query without answer",
         [&] {
             server.route("/1/classes/Level", {200, "", 0, true});
         },
         queryOnly,
         {}},
        {"malformed JSON",
         [&] { answerQuery("{\"results\": [ {"); },
         queryOnly,
         {"Unusable answer to the configuration query"}},
        {"empty results",
         [&] { answerQuery(answerWith("")); },
         queryOnly,
         {"Unusable answer to the configuration query"}},
        {"no digits",
         [&] { answerQuery(answerWith(record("\"new\""))); },
         queryOnly,
         {"Unusable answer to the configuration query"}},
        {"file not found", [&] { serveFile("", 404); }, both, {fileError}},
        {"not a property list",
         [&] { serveFile("<html>maintenance</html>"); },
         both,
         {"Downloaded configuration is not usable", fileError}},
        {"too few levels",
         [&] {
             serveFile(catalogueConfig({0, 100}, {5, 10}));
         },
         both,
         {"Downloaded configuration is not usable", fileError}},
        {"too few accelerators",
         [&] {
             serveFile(catalogueConfig({0, 100, 200}, {5}));
         },
         both,
         {"Downloaded configuration is not usable", fileError}},
        {"cache cannot be written",
         [&] { std::filesystem::create_directory(writablePath() + "cache"); },
         both,
         {"Could not write file " + writablePath() + "cache", fileError}},
        {"configuration cannot be stored",
         [&] {
             // The checked write's rename cannot replace a folder.
             std::filesystem::rename(storedConfigurationPath(), writablePath() + "kept.plist");
             std::filesystem::create_directory(storedConfigurationPath());
         },
         both,
         {"Could not write file " + storedConfigurationPath(), fileError},
         [&] {
             std::filesystem::remove(storedConfigurationPath());
             std::filesystem::rename(writablePath() + "kept.plist", storedConfigurationPath());
         }},
        {"a file beyond 4 MiB", [&] { serveFile(newer + std::string(4u << 20, ' ')); }, both, {fileError}},
        {"a stage of more than 1000 paths",
         [&] { serveFile(withStagePaths(1001)); },
         both,
         {"Downloaded configuration is not usable", fileError}},
        {"a stage of negative paths",
         [&] { serveFile(withStagePaths(-1)); },
         both,
         {"Downloaded configuration is not usable", fileError}},
        {"a negative level price",
         [&] {
             serveFile(catalogueConfig({0, -100, 200}, {5, 10}));
         },
         both,
         {"Downloaded configuration is not usable", fileError}},
        {"a missing level price",
         [&] {
             std::string text = catalogueConfig({0, 150, 300}, {6, 12});
             // 38 is the length of the text searched for: 16 characters for the key element and 22
             // for the integer element. Change it together with the price.
             text.erase(text.find("<key>price</key><integer>150</integer>"), 38);
             serveFile(text);
         },
         both,
         {"Downloaded configuration is not usable", fileError}},
        {"a negative accelerator price",
         [&] {
             serveFile(catalogueConfig({0, 150, 300}, {6, -12}));
         },
         both,
         {"Downloaded configuration is not usable", fileError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From here to the answers below, each case is reset to one that would succeed: saved
        // version 0, offered version 2, a good file. remove_all also clears a folder left where a
        // file belongs.
        storeVersion(0);
        std::filesystem::remove_all(writablePath() + "cache");
        std::filesystem::remove_all(storedConfigurationPath() + ".tmp");
        answerQuery(answerWith(record("2")));
        serveFile(newer);
        c.setUp();
        // The server keeps the requests of earlier cases, so only those after this position belong
        // to the current one.
        size_t before = server.requests().size();
        log.clear();
        refresh();
        auto all = paths();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  c.expectedPaths);
        size_t next = 0;
        // Walks the log once and moves on at each expected line found. Other lines may lie
        // between, but the order must hold: if the second expected line came only before the
        // first, the count would stop at 1.
        for (const auto& line : log.lines())
            if (next < c.expectedLines.size() && line == c.expectedLines[next]) ++next;
        EXPECT_EQ(next, c.expectedLines.size());
        EXPECT_FALSE(log.contains("Updated configuration file"));
        // Must come before the final check, because one case has put a folder in place of the
        // stored file.
        if (c.tearDown) c.tearDown();
        expectUnchanged();
    }
}

TEST_F(RefreshTest, AFullDiskLeavesTheLastDownloadWhole) {
    answerQuery(answerWith(record("1")));
    serveFile(newer);
    refresh();
    // Makes sure that the first download is in place; otherwise the comparison at the end would
    // prove nothing.
    ASSERT_EQ(readFile(writablePath() + "cache"), newer);
    answerQuery(answerWith(record("2")));
    // A usable file with other prices, so if any part of it reached the disk, the comparisons
    // below would fail.
    serveFile(catalogueConfig({0, 170, 340}, {7, 14}));
    {
        // The disk is full only while the second refresh runs; the checks follow after the block.
        FullDisk full;
        ASSERT_TRUE(full.active());
        refresh();
    }
    EXPECT_TRUE(log.contains("Error updating configuration file"));
    EXPECT_EQ(readFile(writablePath() + "cache"), newer);
    EXPECT_EQ(readFile(storedConfigurationPath()), newer);
}

TEST_F(RefreshTest, AnUnwritableFolderChangesNothing) {
    // Settings from the environment, since the folder that would hold them is gone.
    setenv("VUDI_BACKEND_REST_URL", server.url().c_str(), 1);
    setenv("VUDI_BACKEND_APPLICATION_ID", kAppId, 1);
    setenv("VUDI_BACKEND_REST_KEY", kRestKey, 1);
    setenv("VUDI_BACKEND_CONFIGURATION_URL", server.url("/files").c_str(), 1);
    // An ordinary file takes the place of a folder, so no path below it can be opened, whatever
    // rights the user has.
    std::ofstream(writablePath() + "plain-file") << "x";
    // Changes only the engine's path. The fixture's writablePath() still names the original
    // folder, which is what allows the later reset.
    engine::FileUtils::getInstance()->setWritablePath(writablePath() + "plain-file/");
    answerQuery(answerWith(record("2")));
    serveFile(newer);
    refresh();
    // The environment belongs to the whole process, so leftover values would supply settings to
    // tests that run later.
    for (const char* name : {"VUDI_BACKEND_REST_URL", "VUDI_BACKEND_APPLICATION_ID", "VUDI_BACKEND_REST_KEY",
                             "VUDI_BACKEND_CONFIGURATION_URL"})
        unsetenv(name);
    // Both requests went out, which places the failure at the writing step and not earlier.
    EXPECT_EQ(paths().size(), 2u);
    EXPECT_TRUE(log.contains("Could not open file"));
    EXPECT_TRUE(log.contains("Error updating configuration file"));
    // Set back before the final check, so that the preferences are read again from the original
    // folder.
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    expectUnchanged();
}

TEST_F(RefreshTest, MissingSettingsSkipTheRefreshWithOneLine) {
    // Removes what the fixture wrote, leaving the refresh without an address or keys.
    std::filesystem::remove(writablePath() + "backend_settings.plist");
    expectSkipped("Configuration refresh skipped: backend settings are missing");
}

TEST_F(RefreshTest, KeysAreNotSentInTheClearToAnotherMachine) {
    // A user part makes the URL name another host, whatever stands before the "@".
    std::string url = server.url();
    writeSettings(writablePath(), url.insert(url.find("//") + 2, "user@"));
    answerQuery(answerWith(record("2")));
    expectSkipped("Configuration refresh skipped: the backend REST URL must use HTTPS");
}

// Needs neither server nor fixture, since the decision depends on the address alone.
TEST(PKBackendSettings, TheKeysGoOverHttpsOrToThisMachineOnly) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://backend.example.com", true},
        {"HTTPS://backend.example.com/api", true},
        {"https://", false},
        {"http://backend.example.com", false},
        {"http://127.0.0.1:8080/", true},
        {"http://localhost", true},
        {"http://[::1]:9/x", true},
        {"http://127.0.0.1:1@backend.example.com", false},
        {"http://127.0.0.1.example.com", false},
        {"http://localhost.example.com:80", false},
        {"ftp://127.0.0.1", false},
        {"backend.example.com", false},
    };
    for (const Case& c : cases) {
        PKBackendSettings settings;
        settings.restBaseUrl = c.url;
        EXPECT_EQ(settings.keepsKeysPrivate(), c.allowed) << c.url;
    }
}

TEST(GetObjectFromJson, ConvertsEveryJsonKind) {
    struct Case {
        const char* json;
        engine::Value expected;
    };
    // Numbers and booleans become text, and null stays null, also inside a list. Integers keep all
    // digits: -9007199254740993 is beyond what a double holds exactly, so it cannot have passed
    // through one. Reals are given six significant digits, which turns 123456.7 into "123457" and
    // 7.0 into "7".
    const Case cases[] = {
        {"\"text\"", engine::Value("text")},
        {"42", engine::Value("42")},
        {"-9007199254740993", engine::Value("-9007199254740993")},
        {"7.0", engine::Value("7")},
        {"2.5", engine::Value("2.5")},
        {"1.0e20", engine::Value("1e+20")},
        {"0.00001234", engine::Value("1.234e-05")},
        {"123456.7", engine::Value("123457")},
        {"true", engine::Value("1")},
        {"false", engine::Value("0")},
        {"null", engine::Value()},
        {"[1, \"a\", null]",
         engine::Value(engine::ValueVector{engine::Value("1"), engine::Value("a"), engine::Value()})},
        {"{\"k\": {\"n\": [true]}}",
         engine::Value(
             engine::ValueMap{{"k", engine::Value(engine::ValueMap{
                                        {"n", engine::Value(engine::ValueVector{engine::Value("1")})}})}})},
    };
    for (const Case& c : cases) {
        json_error_t error;
        // By default the parser accepts only an array or object at the top; the flag admits the
        // single values in the table.
        json_t* value = json_loads(c.json, JSON_DECODE_ANY, &error);
        ASSERT_NE(value, nullptr) << c.json;
        EXPECT_EQ(RVGFileDownloader::GetObjectFromJson(value), c.expected) << c.json;
        // The conversion does not take over the parsed value, so the reference from json_loads is
        // released here.
        json_decref(value);
    }
    // A null pointer, such as a lookup of an absent key returns, is treated like a JSON null.
    EXPECT_TRUE(RVGFileDownloader::GetObjectFromJson(nullptr).isNull());
}
