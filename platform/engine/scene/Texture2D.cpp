/*
 * Finds an image's pixel size in its leading bytes and stores it with the path, decoding no
 * pixels. The two file-local parsers each check their format's signature first, so trying PNG and
 * then JPEG tells the formats apart. They write the size only on success. Both data-reading inits
 * end in initWithSize, which stores path and size together or leaves the texture as it was.
 */
#include "engine/scene/Texture2D.h"

#include <cstring>

#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
uint16_t be16(const unsigned char* p) { return uint16_t(p[0] << 8 | p[1]); }

bool pngSize(const unsigned char* d, size_t n, int* w, int* h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // signature, then the IHDR chunk: length, type, width, height
    if (n < 24 || std::memcmp(d, sig, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0) return false;
    // Eight signature bytes, a four-byte length and the four-byte type put the width at offset 16
    // and the height at 20, so 24 bytes are enough.
    uint32_t width = be32(d + 16), height = be32(d + 20);
    // The size is handed on as int, so a value above the largest 32-bit int is refused before the
    // casts.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return false;
    *w = int(width);
    *h = int(height);
    return true;
}

bool isStartOfFrame(unsigned char m) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC)
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Walks the segments from just after the start marker until a frame header gives the size. At the
// top of each turn i must stand on an 0xFF byte; anything else ends the search with false.
bool jpegSize(const unsigned char* d, size_t n, int* w, int* h) {
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 1 < n) {
        if (d[i] != 0xFF) return false;
        unsigned char marker = d[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return false;                  // end or scan before any frame
        if (i + 2 > n) return false;
        // The length counts its own two bytes but not the marker. With i at 4 and a length of 16,
        // the next marker is at 20.
        uint16_t len = be16(d + i);
        if (len < 2 || i + len > n) return false;
        if (isStartOfFrame(marker)) {
            // Length (2), precision (1), height (2) and width (2) make seven bytes, so the reads
            // below stay inside the segment checked above.
            if (len < 7) return false;
            int height = be16(d + i + 3), width = be16(d + i + 5);
            if (width == 0 || height == 0) return false;
            *w = width;
            *h = height;
            return true;
        }
        i += len;
    }
    return false;
}

}  // namespace

bool Texture2D::readImageSize(const unsigned char* data, size_t size, int* width, int* height) {
    if (!data) return false;
    return pngSize(data, size, width, height) || jpegSize(data, size, width, height);
}

bool Texture2D::initWithImageFile(const std::string& fullPath) {
    return initWithImageData(readRegularFile(fullPath), fullPath);
}

bool Texture2D::initWithImageData(const std::vector<unsigned char>& data, const std::string& fullPath) {
    int w = 0, h = 0;
    if (!readImageSize(data.data(), data.size(), &w, &h)) return false;
    return initWithSize(fullPath, w, h);
}

bool Texture2D::initWithSize(const std::string& fullPath, int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    _path = fullPath;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    return true;
}

// Worked out on each call, so it follows a change of the scale factor: 200 pixels at factor 2 are
// 100 points. A factor of zero or less counts as 1.
Size Texture2D::getContentSize() const {
    float scale = Director::getInstance()->getContentScaleFactor();
    if (scale <= 0) scale = 1;
    return getContentSizeInPixels() / scale;
}

}  // namespace engine
