#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

// Stands for whichever shared instance of T is current, also after a rebuild inside a test.
template <class T>
struct CurrentInstance {
    T* operator->() const { return T::getInstance(); }
    operator T*() const { return T::getInstance(); }
};

// Base fixture: every test starts from fresh shared instances (all destroyed and rebuilt on first use), an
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
