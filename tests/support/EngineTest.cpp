#include "support/EngineTest.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/SharedInstance.h"
#include "engine/io/FileUtils.h"

void EngineTest::SetUp() {
    engine::rebuildSharedInstances();
    engine::AutoreleasePool::getInstance()->clear();
    char pattern[] = "/tmp/vudi-test-XXXXXX";
    char* dir = mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    _writablePath = std::string(dir) + "/";
    // Stored settings and written files land in this test's own folder; no resource root
    // or search path is in force until the test sets one.
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(_writablePath);
    files->setResourceRoot("");
    files->setSearchPaths({});
}

void EngineTest::TearDown() {
    engine::AutoreleasePool::getInstance()->clear();
    engine::rebuildSharedInstances();
    engine::AutoreleasePool::getInstance()->clear();
    std::error_code ec;
    std::filesystem::remove_all(_writablePath, ec);
}
