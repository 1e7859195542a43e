#pragma once

#include <string>

#include "engine/base/Value.h"
#include "support/EngineTest.h"

// A fresh package folder as resource root, with helpers to write small files into it.
class ModelTest : public EngineTest {
public:
    // A property list whose root dictionary holds the given XML.
    static std::string plist(const std::string& rootBody);

protected:
    void SetUp() override;

    // Writes text under the package folder, creating its folders.
    void writePackageFile(const std::string& name, const std::string& text);
    // A pool file of the given path size holding the given PATTERNS body.
    void writePool(int pathSize, const std::string& patternsBody);
    static std::string readFile(const std::string& path);

    std::string packageDir() const { return writablePath() + "package/"; }
    std::string storedConfigurationPath() const { return writablePath() + "game_configuration.plist"; }
};

// Builders for configuration values.
engine::ValueMap dict(std::initializer_list<std::pair<const std::string, engine::Value>> entries);
engine::Value array(std::initializer_list<engine::Value> values);
