#pragma once

#include <fstream>
#include <string>

#include "ScnTestSupport.h"
#include "engine/io/FileUtils.h"
#include "scenefile/NodeLoaderLibrary.h"
#include "support/EngineTest.h"

// Reads scene files written in the test through a fresh default registry; images go to the
// test's own folder, which is the only search path.
class ScnLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        library = scenefile::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->retain();
        engine::FileUtils::getInstance()->addSearchPath(writablePath());
    }
    void TearDown() override {
        engine::safeRelease(reader);
        engine::safeRelease(library);
        EngineTest::TearDown();
    }

    // The root node of the file's bytes read with a new reader.
    engine::Node* readData(scenefile::ScnData data, engine::Ref* owner = nullptr,
                           const engine::Size& parentSize = engine::Size(320, 480)) {
        engine::safeRelease(reader);
        reader = new scenefile::ScnReader(library);
        return reader->readNodeGraphFromData(std::move(data), owner, parentSize);
    }
    // The same for a file made of `fileJson` (a whole description).
    engine::Node* readFile(const std::string& fileJson, engine::Ref* owner = nullptr,
                           const engine::Size& parentSize = engine::Size(320, 480)) {
        return readData(scnFromJson(fileJson), owner, parentSize);
    }
    engine::Node* readRoot(const std::string& nodeJson, engine::Ref* owner = nullptr,
                           const engine::Size& parentSize = engine::Size(320, 480)) {
        return readFile(R"({"root": )" + nodeJson + "}", owner, parentSize);
    }

    void writeScn(const std::string& name, const std::string& json) { writeScnFile(writablePath() + name, json); }

    // A PNG header is all the engine reads of an image.
    void writePng(const std::string& name, unsigned width, unsigned height) {
        unsigned char bytes[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
            bytes[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
        }
        std::ofstream(writablePath() + name, std::ios::binary).write(reinterpret_cast<char*>(bytes), 24);
    }

    scenefile::NodeLoaderLibrary* library = nullptr;
    scenefile::ScnReader* reader = nullptr;
};
