// scenewriter <description.json> <output.scnb>
#include <cstdio>
#include <string>

#include "ScnWriter.h"

// Passes both paths to compileFile; exits 0 on success, 1 with its message on stderr, 2 on wrong
// usage.
int main(int argc, char** argv) {
    // argc includes the program name, so two paths give 3.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <description.json> <output.scnb>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!scenewriter::compileFile(argv[1], argv[2], error)) {
        std::fprintf(stderr, "scenewriter: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
