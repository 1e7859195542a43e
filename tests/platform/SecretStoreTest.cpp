/*
 * Stores secrets, drops the copy in memory and reads them back from disk. It also checks that the
 * file is readable and writable by its owner alone, and that the stored text appears in neither
 * the file nor the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/io/FileUtils.h"
#include "engine/io/SecretStore.h"
#include "engine/io/UserDefault.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SecretStoreTest : public EngineTest {};

TEST_F(SecretStoreTest, ValuesSurviveARestartInAnOwnerOnlyFile) {
    SecretStore* secrets = SecretStore::getInstance();
    EXPECT_EQ(secrets->getString("token"), "");
    // The equals sign and the line break would upset a simple line-based key and value format, so
    // they must come back unchanged.
    ASSERT_TRUE(secrets->setString("token", "s3cr=t\nline"));
    ASSERT_TRUE(secrets->setString("id", "u1"));
    struct stat st;
    ASSERT_EQ(::stat(SecretStore::getFilePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(SecretStore::getFilePath()).find("s3cr"),
              std::string::npos);

    // After this call the values have to come from the file, which proves that setString had
    // already written them.
    secrets->reloadFromDisk();
    EXPECT_EQ(secrets->getString("token"), "s3cr=t\nline");
    EXPECT_EQ(secrets->getString("id"), "u1");
    EXPECT_TRUE(secrets->remove("id"));
    secrets->reloadFromDisk();
    EXPECT_EQ(secrets->getString("id"), "");
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("s3cr"), std::string::npos) << line;
}

}  // namespace
