#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ScnWriter.h"
#include "scenefile/ScnReader.h"
#include "support/EngineTest.h"

// Bytes of a scene file written from a JSON description; fails the test on a bad description.
inline scenefile::ScnData scnFromJson(const std::string& json) {
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    std::string error;
    EXPECT_TRUE(scenewriter::compile(json, *bytes, error)) << error;
    return bytes;
}

// The same bytes as a file, its folders made as needed.
inline void writeScnFile(const std::string& path, const std::string& json) {
    auto bytes = scnFromJson(json);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
}

inline scenefile::ScnData scnBytes(std::initializer_list<int> values) {
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    for (int v : values) bytes->push_back(static_cast<unsigned char>(v));
    return bytes;
}

inline scenefile::ScnData scnBytes(const std::vector<unsigned char>& values) {
    return std::make_shared<std::vector<unsigned char>>(values);
}

// A fixture whose reader reads the given bytes from their first byte.
class ScnReaderTest : public EngineTest {
protected:
    void TearDown() override {
        engine::safeRelease(reader);
        EngineTest::TearDown();
    }
    scenefile::ScnReader* readerFor(scenefile::ScnData data) {
        engine::safeRelease(reader);
        reader = new scenefile::ScnReader();
        reader->setData(std::move(data));
        return reader;
    }
    scenefile::ScnReader* reader = nullptr;
};

// A JSON value for the writer in the given layout (a list when it has more than one element).
inline std::string jsonValueFor(const scenefile::Layout& layout) {
    std::string v;
    for (size_t i = 0; i < layout.size(); ++i) {
        v += i ? ", " : "";
        switch (layout[i]) {
            case scenefile::Prim::Byte: v += "1"; break;
            case scenefile::Prim::Bool: v += "true"; break;
            case scenefile::Prim::UInt:
            case scenefile::Prim::SInt: v += "3"; break;
            case scenefile::Prim::Float: v += "1.25"; break;
            case scenefile::Prim::String: v += "\"none.png\""; break;
        }
    }
    return layout.size() == 1 ? v : "[" + v + "]";
}
