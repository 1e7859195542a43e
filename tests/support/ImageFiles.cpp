/*
 * Builds small PNG and JPEG byte sequences whose headers carry a chosen size, and writes them, or
 * plain text, to disk. The PNG and text writers both end in writeFile, which makes the parent
 * folders first.
 */
#include "support/ImageFiles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testimages {

namespace {

uint32_t crc32(const std::vector<unsigned char>& data) {
    uint32_t crc = ~0u;
    for (unsigned char c : data) {
        crc ^= c;
        // The bracket is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back((v >> s) & 0xff);
}

void put16(std::vector<unsigned char>& out, int v) {
    out.push_back((v >> 8) & 0xff);
    out.push_back(v & 0xff);
}

}  // namespace

std::vector<unsigned char> pngBytes(int width, int height) {
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> ihdr = {'I', 'H', 'D', 'R'};
    put32(ihdr, uint32_t(width));
    put32(ihdr, uint32_t(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    // The length counts the 13 data bytes alone (4 + 4 + 5), while the CRC also covers the type,
    // which is why ihdr begins with it.
    put32(png, 13);
    png.insert(png.end(), ihdr.begin(), ihdr.end());
    put32(png, crc32(ihdr));
    std::vector<unsigned char> iend = {'I', 'E', 'N', 'D'};
    put32(png, 0);
    png.insert(png.end(), iend.begin(), iend.end());
    put32(png, crc32(iend));
    return png;
}

std::vector<unsigned char> jpegBytes(int width, int height) {
    std::vector<unsigned char> j = {0xFF, 0xD8};
    j.insert(j.end(), {0xFF, 0xE0});
    // A JPEG segment length includes its own two bytes: 2 + 14 = 16.
    put16(j, 16);
    j.insert(j.end(), {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    j.insert(j.end(), {0xFF, 0xC0});
    // One component: 2 + 1 + 2 + 2 + 1 + 3 = 11.
    put16(j, 11);
    j.push_back(8);
    // JPEG stores height before width, the reverse of PNG.
    put16(j, height);
    put16(j, width);
    j.insert(j.end(), {1, 1, 0x11, 0});
    j.insert(j.end(), {0xFF, 0xD9});
    return j;
}

std::string writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

std::string writePng(const std::string& path, int width, int height) {
    return writeFile(path, pngBytes(width, height));
}

std::string writeText(const std::string& path, const std::string& text) {
    return writeFile(path, std::vector<unsigned char>(text.begin(), text.end()));
}

}  // namespace testimages
