#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

// Base fixture: every test starts from fresh shared instances (through their reset hooks), an
// empty writable folder and a log capture.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Absolute path of this test's writable folder, ending with "/".
    const std::string& writablePath() const { return _writablePath; }

    LogCapture log;

private:
    std::string _writablePath;
};
