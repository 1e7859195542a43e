#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// An image known by its file and size. Nothing is drawn, so no pixels are kept: the size comes
// from the PNG or JPEG header.
class Texture2D : public Ref {
public:
    // Reads the file's header; false when the file is missing or not a PNG/JPEG.
    bool initWithImageFile(const std::string& fullPath);
    bool initWithImageData(const std::vector<unsigned char>& data, const std::string& fullPath);
    // For a header already read elsewhere (the loader thread).
    bool initWithSize(const std::string& fullPath, int pixelsWide, int pixelsHigh);

    const std::string& getPath() const { return _path; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSizeInPixels() const { return Size(float(_pixelsWide), float(_pixelsHigh)); }
    // In points: pixels divided by the director's content scale factor.
    Size getContentSize() const;

    // Width and height from a PNG or JPEG header; false for anything else.
    static bool readImageSize(const unsigned char* data, size_t size, int* width, int* height);

private:
    std::string _path;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
};

}  // namespace engine
