// pnggen OUT.png WIDTH HEIGHT [R G B A]: a solid RGBA image, stored without compression so no
// library is needed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The crc argument is the result for the data before this. Inverting it on entry undoes the
// inversion at the end, so calls can be chained, and 0 starts afresh.
uint32_t crc32(const unsigned char* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Both sums stay below 65521, so each fits its 16-bit half. The single byte 5 gives a = 6 and b =
// 6, hence 0x00060006.
uint32_t adler32(const std::vector<unsigned char>& data) {
    uint32_t a = 1, b = 0;
    for (unsigned char c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xff);
}

// The length counts the body alone, while the CRC covers type and body together.
void chunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& body) {
    put32(png, uint32_t(body.size()));
    std::vector<unsigned char> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    put32(png, crc32(typed.data(), typed.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 8) {
        std::fprintf(stderr, "usage: pnggen OUT.png WIDTH HEIGHT [R G B A]\n");
        return 2;
    }
    long w = std::strtol(argv[2], nullptr, 10), h = std::strtol(argv[3], nullptr, 10);
    // strtol gives 0 for text that is no number, so this turns that away too.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
        std::fprintf(stderr, "pnggen: size out of range\n");
        return 2;
    }
    unsigned char rgba[4] = {255, 255, 255, 255};
    if (argc == 8)
        for (int i = 0; i < 4; ++i) rgba[i] = (unsigned char)std::strtol(argv[4 + i], nullptr, 10);

    std::vector<unsigned char> raw;  // filter byte 0, then the row
    for (long y = 0; y < h; ++y) {
        raw.push_back(0);
        for (long x = 0; x < w; ++x) raw.insert(raw.end(), rgba, rgba + 4);
    }
    // Zlib header: deflate with a 32 KB window; the second byte makes the pair a multiple of 31
    // (0x7801 = 31 * 991).
    std::vector<unsigned char> z = {0x78, 0x01};
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block has a 16-bit length. A 200 x 100 image has 100 * 801 = 80100 raw bytes,
        // which become blocks of 65535 and 14565.
        size_t len = raw.size() - pos < 65535 ? raw.size() - pos : 65535;
        bool last = pos + len == raw.size();
        // Bit 0 marks the final block; the zero bits above it mean stored.
        z.push_back(last ? 1 : 0);
        z.push_back(len & 0xff);
        z.push_back(len >> 8);
        // Deflate wants the length repeated as its complement, low byte first.
        z.push_back(~len & 0xff);
        z.push_back((~len >> 8) & 0xff);
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + len));
        pos += len;
        if (last) break;
    }
    // The checksum covers the uncompressed bytes and, unlike the block lengths, goes high byte
    // first.
    put32(z, adler32(raw));

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> ihdr;
    put32(ihdr, uint32_t(w));
    put32(ihdr, uint32_t(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});

    std::string path = argv[1];
    FILE* f = std::fopen(path.c_str(), "wb");
    // fclose writes out what is still buffered, so its failure counts as a failed write.
    if (!f || std::fwrite(png.data(), 1, png.size(), f) != png.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "pnggen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
