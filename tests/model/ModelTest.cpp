/*
 * Prepares a package folder inside the test's writable folder and supplies the small file and
 * value builders that the model tests share.
 */
#include "ModelTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/FileUtils.h"

void ModelTest::SetUp() {
    EngineTest::SetUp();
    std::filesystem::create_directories(packageDir());
    engine::FileUtils::getInstance()->setResourceRoot(packageDir());
}

void ModelTest::writePackageFile(const std::string& name, const std::string& text) {
    std::filesystem::path path = packageDir() + name;
    // Names may contain folders, as "path_pools/" does, and an output stream does not create them.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void ModelTest::writePool(int pathSize, const std::string& patternsBody) {
    // The size is part of the file name: 5 gives "path_pools/5_steps_pool.xml".
    writePackageFile("path_pools/" + std::to_string(pathSize) + "_steps_pool.xml",
                     "<?xml version=\"1.0\"?>\n<PATTERNS>" + patternsBody + "</PATTERNS>\n");
}

std::string ModelTest::plist(const std::string& rootBody) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + rootBody +
           "</dict></plist>\n";
}

// A file that cannot be opened yields an empty string, so check existence separately where empty
// and missing must differ.
std::string ModelTest::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

engine::ValueMap dict(std::initializer_list<std::pair<const std::string, engine::Value>> entries) {
    return engine::ValueMap(entries);
}

engine::Value array(std::initializer_list<engine::Value> values) {
    return engine::Value(engine::ValueVector(values));
}
