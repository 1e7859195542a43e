#include "support/EngineTest.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/ResetHooks.h"

void EngineTest::SetUp() {
    engine::resetAllForTests();
    engine::AutoreleasePool::getInstance()->clear();
    char pattern[] = "/tmp/vudi-test-XXXXXX";
    char* dir = mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    _writablePath = std::string(dir) + "/";
}

void EngineTest::TearDown() {
    engine::AutoreleasePool::getInstance()->clear();
    engine::resetAllForTests();
    engine::AutoreleasePool::getInstance()->clear();
    std::error_code ec;
    std::filesystem::remove_all(_writablePath, ec);
}
