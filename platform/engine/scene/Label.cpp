/*
 * Measures text and gives a node the matching content size, without drawing any glyphs. Creation
 * runs the node's own init, then picks a font, a box and an alignment, and sets the text last.
 * Setters that can change the measure end in updateContent, which splits the text into lines,
 * takes the widest one and multiplies the line count by the line height. Bitmap fonts are parsed
 * from their text form into metrics that labels share through a cache keyed by full path, while
 * other fonts use fixed ratios of the font size.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "PlatformInstances.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/io/FileUtils.h"

namespace engine {

// Bitmap-font metrics by full path, parsed once and shared by every label of the font.
struct BMFontConfigurations {
    std::unordered_map<std::string, std::shared_ptr<const BMFontConfiguration>> byPath;
};

namespace {

// Looks the path up in the shared cache and parses the file on a miss. A failed parse returns null
// before anything is stored, so the next request for that path reads the file again.
std::shared_ptr<const BMFontConfiguration> fontConfiguration(const std::string& fullPath) {
    auto& fonts = sharedInstance<PlatformInstances, BMFontConfigurations>([] {
                      return new BMFontConfigurations();
                  })->byPath;
    auto known = fonts.find(fullPath);
    if (known != fonts.end()) return known->second;
    auto config = std::make_shared<BMFontConfiguration>();
    if (!BMFontConfiguration::parse(FileUtils::getInstance()->getStringFromFile(fullPath), config.get()))
        return nullptr;
    return fonts[fullPath] = std::move(config);
}

// Runs Label::init before the caller's setup, so the setup can already rely on the anchor and the
// opacity cascade. If either returns false, the creation fails.
template <class Init>
Label* makeLabel(Init init) {
    return createWith<Label>([&](Label* label) { return label->init() && init(label); });
}

// Decodes the code point at `i` and moves `i` past it; continuation bytes are not counted.
int nextCodePoint(std::string_view text, size_t& i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length: 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is 4.
    // Anything else is taken as a single byte, so malformed text still moves forward.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // The mask keeps the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4.
    // For the bytes C3 A9 that leaves 3, and the loop below makes 3 * 64 + 41 = 233.
    int cp = len == 1 ? c : c & (0x3f >> (len - 1));
    for (int k = 1; k < len && i + k < text.size(); ++k) cp = cp << 6 | (text[i + k] & 0x3f);
    // For a sequence cut off by the end of the text this lands beyond the size, so loops over `i`
    // must test for less than the size, not for equality.
    i += len;
    return cp;
}

size_t countCodePoints(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) nextCodePoint(text, i);
    return n;
}

// Calls `each` with every line of the text, without copying; no line for empty text.
template <class Each>
void forEachLine(std::string_view text, Each each) {
    // A trailing newline does count: "a\n" yields "a" and then an empty line.
    if (text.empty()) return;
    for (size_t start = 0;;) {
        size_t nl = text.find('\n', start);
        each(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) return;
        start = nl + 1;
    }
}

// "key=value" fields of one .fnt line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    // Skips the leading word, which parse reads as the line's kind. A line without a space has no
    // fields.
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        size_t v = eq + 1;
        std::string value;
        if (v < line.size() && line[v] == '"') {
            size_t close = line.find('"', v + 1);
            value = line.substr(v + 1, close == std::string::npos ? std::string::npos : close - v - 1);
            // Continues after the closing quote, so spaces inside a quoted value do not split it.
            // Without a closing quote the value takes the rest of the line.
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            size_t end = line.find(' ', v);
            value = line.substr(v, end == std::string::npos ? std::string::npos : end - v);
            // At the end of the line this is npos, which ends the outer loop.
            i = end;
        }
        out[key] = value;
    }
    return out;
}

// A missing key reads as 0, and so does a value that does not start with a number.
float number(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    return it == f.end() ? 0.0f : std::strtof(it->second.c_str(), nullptr);
}

}  // namespace

// Fills `out` line by line, choosing by the first word and passing over other kinds of line. On a
// false result `out` may be partly filled, so the caller must drop it.
bool BMFontConfiguration::parse(const std::string& text, BMFontConfiguration* out) {
    std::istringstream in(text);
    std::string line;
    bool haveCommon = false;
    while (std::getline(in, line)) {
        // Lines are split at '\n' only, so a file with "\r\n" endings would otherwise keep a '\r'
        // in its last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string kind = line.substr(0, line.find(' '));
        auto f = fields(line);
        if (kind == "common") {
            out->lineHeight = number(f, "lineHeight");
            haveCommon = true;
        } else if (kind == "page") {
            out->imageFile = f["file"];
        } else if (kind == "char") {
            out->advances[truncToInt(number(f, "id"))] = number(f, "xadvance");
        } else if (kind == "kerning") {
            out->kerning[{truncToInt(number(f, "first")), truncToInt(number(f, "second"))}] =
                number(f, "amount");
        }
    }
    // Copies the advances below 128 into the flat table once all lines are read. The bit set tells
    // a character with an advance of 0 from one the font does not have.
    for (const auto& advance : out->advances) {
        if (advance.first < 0 || advance.first >= ASCII_COUNT) continue;
        out->asciiAdvances[static_cast<size_t>(advance.first)] = advance.second;
        out->hasAsciiAdvance.set(static_cast<size_t>(advance.first));
    }
    return haveCommon;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeLabel([&](Label* l) {
        // The font comes first, so a missing file ends the creation before any other setting is
        // made.
        if (!l->setTTFConfig(TTFConfig(fontFile, fontSize))) return false;
        l->setDimensions(dimensions.width, dimensions.height);
        l->setAlignment(hAlignment, vAlignment);
        l->setString(text);
        return true;
    });
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
    return makeLabel([&](Label* l) {
        if (!l->setTTFConfig(config)) return false;
        // A height of 0 leaves the height to be measured, and so does a width of 0 for the width.
        l->setDimensions(float(maxLineWidth), 0);
        l->setAlignment(hAlignment);
        l->setString(text);
        return true;
    });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    return makeLabel([&](Label* l) {
        l->setSystemFontName(font);
        l->setSystemFontSize(fontSize);
        l->setDimensions(dimensions.width, dimensions.height);
        l->setAlignment(hAlignment, vAlignment);
        l->setString(text);
        return true;
    });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth, const Vec2& imageOffset) {
    return makeLabel([&](Label* l) {
        if (!l->setBMFontFilePath(fntFile, imageOffset)) return false;
        l->setDimensions(float(maxLineWidth), 0);
        l->setAlignment(hAlignment);
        l->setString(text);
        return true;
    });
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    return true;
}

// Text is stored first because updateContent measures `_text`.
void Label::setString(const std::string& text) {
    _text = text;
    updateContent();
}

// Empty text reports one line here, although updateContent counts none and gives it no height.
int Label::getStringNumLines() const {
    size_t lines = 0;
    forEachLine(_text, [&lines](std::string_view) { ++lines; });
    return int(std::max<size_t>(1, lines));
}

// Counts code points rather than bytes, newlines included.
int Label::getStringLength() const { return int(countCodePoints(_text)); }

bool Label::setTTFConfig(const TTFConfig& config) {
    ENGINE_FAIL_IF(config.fontFilePath.empty() || !FileUtils::getInstance()->isFileExist(config.fontFilePath),
                   false, "Label::setTTFConfig: font file not found: %s", config.fontFilePath.c_str());
    _type = LabelType::TTF;
    _ttfConfig = config;
    updateContent();
    return true;
}

// Resolves and loads the font before touching the label, so a failure leaves the old font in
// place.
bool Label::setBMFontFilePath(std::string fntFile, const Vec2& imageOffset) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fntFile);
    std::shared_ptr<const BMFontConfiguration> config =
        fullPath.empty() ? nullptr : fontConfiguration(fullPath);
    ENGINE_FAIL_IF(!config, false, "Label::setBMFontFilePath: bitmap font not found or unreadable: %s",
                   fntFile.c_str());
    // Type and metrics must both be set before updateContent, which reads through `_bmFont` as
    // soon as the type is BMFONT.
    _type = LabelType::BMFONT;
    _bmFontPath = std::move(fntFile);
    _bmFont = std::move(config);
    _imageOffset = imageOffset;
    updateContent();
    return true;
}

// Also switches a TTF or bitmap-font label over to the system font.
void Label::setSystemFontName(std::string font) {
    _systemFont = std::move(font);
    _type = LabelType::SYSTEM;
    updateContent();
}

void Label::setSystemFontSize(float size) {
    _systemFontSize = size;
    // A TTF label keeps its font and takes the new size.
    if (_type == LabelType::TTF) _ttfConfig.fontSize = size;
    updateContent();
}

void Label::setDimensions(float width, float height) {
    // Negative values become 0, which means that side is measured from the text.
    _boxWidth = std::max(0.0f, width);
    _boxHeight = std::max(0.0f, height);
    updateContent();
}

// Effects do not enter the measurement, so the content size is not updated.
void Label::enableOutline(const Color4B& color, int width) {
    _outlineEnabled = true;
    _outlineColor = color;
    _outlineSize = width;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlurRadius = blurRadius;
}

// Colours, sizes and offsets stay stored; just the two switches are cleared.
void Label::disableEffect() {
    _outlineEnabled = false;
    _shadowEnabled = false;
}

float Label::getLineHeight() const {
    return _type == LabelType::BMFONT ? _bmFont->lineHeight : fontSize() * LINE_HEIGHT_PER_SIZE;
}

// Width of one line without its newline. With a size of 20, "Hi" gives 2 * 0.6 * 20 = 24. With a
// bitmap font, advances of 10 and 9 and a kerning of -2 between them give 17.
float Label::lineWidth(std::string_view line) const {
    if (_type != LabelType::BMFONT) return float(countCodePoints(line)) * ADVANCE_PER_SIZE * fontSize();
    const auto& advances = _bmFont->advances;
    const auto& kerning = _bmFont->kerning;
    float width = 0;
    int previous = 0;
    for (size_t i = 0, n = 0; i < line.size(); ++n) {
        int cp = nextCodePoint(line, i);
        // Kerning needs a pair, so the first character is left out; otherwise the initial 0 in
        // `previous` could match a pair.
        if (n > 0 && !kerning.empty()) {
            auto kern = kerning.find({previous, cp});
            if (kern != kerning.end()) width += kern->second;
        }
        // Most text takes the flat table, other code points the map. A character the font lacks
        // adds no width, but still counts as the previous one for kerning.
        if (cp >= 0 && cp < BMFontConfiguration::ASCII_COUNT) {
            if (_bmFont->hasAsciiAdvance.test(static_cast<size_t>(cp)))
                width += _bmFont->asciiAdvances[static_cast<size_t>(cp)];
        } else {
            auto adv = advances.find(cp);
            if (adv != advances.end()) width += adv->second;
        }
        previous = cp;
    }
    return width;
}

// For "ab\ncde" at system size 10 the lines measure 12 and 18 and the height is 2 * 12, so the
// size is 18 x 24. A box width of 100 makes it 100 x 24: the box replaces a side but does not wrap
// the text.
void Label::updateContent() {
    float width = 0;
    size_t lines = 0;
    forEachLine(_text, [&](std::string_view line) {
        width = std::max(width, lineWidth(line));
        ++lines;
    });
    float height = float(lines) * getLineHeight();
    setContentSize(Size(_boxWidth > 0 ? _boxWidth : width, _boxHeight > 0 ? _boxHeight : height));
}

std::string Label::getDescription() const {
    return "<Label | Tag = " + std::to_string(getTag()) + ", Label = '" + _text + "'>";
}

}  // namespace engine
