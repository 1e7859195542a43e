#pragma once

#include <string>
#include <vector>

// Image files for fixtures. The engine reads only the header, so these carry a real header
// and no pixels worth decoding.
namespace testimages {

std::vector<unsigned char> pngBytes(int width, int height);
// Baseline JPEG header with an APP0 segment before the frame.
std::vector<unsigned char> jpegBytes(int width, int height);
// Writes the bytes, making parent folders; returns the path.
std::string writeFile(const std::string& path, const std::vector<unsigned char>& bytes);
std::string writePng(const std::string& path, int width, int height);
std::string writeText(const std::string& path, const std::string& text);

}  // namespace testimages
