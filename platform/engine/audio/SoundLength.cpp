/*
 * Works out how long a sound lasts from its header bytes, without decoding it.
 * soundLengthFromHeader first reads the bytes as WAV and, if that gives 0, scans them for an MP3
 * frame. A 0 from both, or null data, means the length is unknown.
 */
#include "engine/audio/SoundLength.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

float wavLength(const unsigned char* d, size_t n) {
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return 0;
    uint32_t byteRate = 0;
    // A chunk is 8 header bytes plus a body padded to even size: a body of 5 moves at by 14. The
    // byte rate sits 8 bytes into the fmt body and must be read before data is met. 88200 data
    // bytes at 44100 per second give 2 s.
    for (size_t at = 12; at + 8 <= n;) {
        uint32_t chunk = le32(d + at + 4);
        if (std::memcmp(d + at, "fmt ", 4) == 0 && at + 20 <= n) byteRate = le32(d + at + 16);
        if (std::memcmp(d + at, "data", 4) == 0) return byteRate ? float(double(chunk) / byteRate) : 0;
        if (chunk > n) return 0;
        at += 8 + chunk + (chunk & 1);
    }
    return 0;
}

// Layer III bit rates in kbit/s by bit-rate index: MPEG-1, then MPEG-2 and 2.5.
const int kLayer3Rates[2][16] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
                                 {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};

float mp3Length(const unsigned char* d, size_t n) {
    size_t at = 0;
    // An ID3v2 tag first: ten bytes and a size in seven-bit bytes.
    if (n >= 10 && std::memcmp(d, "ID3", 3) == 0)
        at = 10 + (size_t(d[6] & 0x7f) << 21 | size_t(d[7] & 0x7f) << 14 | size_t(d[8] & 0x7f) << 7 |
                   size_t(d[9] & 0x7f));
    for (; at + 4 <= n; ++at) {
        // Moves on byte by byte until a header fits. A third byte of 0x90 gives index 9, 128
        // kbit/s in MPEG-1; 160000 bytes from there to the end then make 10 s.
        if (d[at] != 0xff || (d[at + 1] & 0xe0) != 0xe0) continue;
        int version = (d[at + 1] >> 3) & 3;  // 3 = MPEG-1, 1 = reserved
        int layer = (d[at + 1] >> 1) & 3;    // 1 = Layer III
        if (version == 1 || layer != 1) continue;
        int kbps = kLayer3Rates[version == 3 ? 0 : 1][d[at + 2] >> 4];
        if (kbps == 0) continue;
        return float(double(n - at) * 8 / (kbps * 1000.0));
    }
    return 0;
}

}  // namespace

float soundLengthFromHeader(const unsigned char* data, size_t size) {
    if (!data) return 0;
    float wav = wavLength(data, size);
    return wav > 0 ? wav : mp3Length(data, size);
}

}  // namespace engine
