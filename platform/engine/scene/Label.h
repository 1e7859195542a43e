#pragma once

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    TTFConfig() = default;
    TTFConfig(const std::string& path, float size) : fontFilePath(path), fontSize(size) {}
};

// Metrics of a text bitmap-font (".fnt") file.
struct BMFontConfiguration {
    float lineHeight = 0;
    std::string imageFile;
    std::map<int, float> advances;
    std::map<std::pair<int, int>, float> kerning;
    // The advances of the first code points again, looked up per character of every label.
    static constexpr int ASCII_COUNT = 128;
    std::array<float, ASCII_COUNT> asciiAdvances{};
    std::bitset<ASCII_COUNT> hasAsciiAdvance;
    // Null when the file is missing or has no common line.
    static bool parse(const std::string& text, BMFontConfiguration* out);
};

// A text node. Nothing is rendered; the content size is deterministic: bitmap fonts measure
// with their ".fnt" advances and line height, TTF and system fonts advance 0.6 x size per
// character with lines of 1.2 x size. A set dimension replaces the measured one.
class Label : public Node {
public:
    enum class LabelType { TTF, BMFONT, SYSTEM };
    static constexpr float ADVANCE_PER_SIZE = 0.6f;
    static constexpr float LINE_HEIGHT_PER_SIZE = 1.2f;

    ENGINE_CREATE_FUNC(Label)
    // Null when the font file does not exist.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null when the font file is missing or unreadable.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);

    bool init() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    int getStringNumLines() const;
    int getStringLength() const;

    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }
    // By value: a name made from a C string is kept without a second copy.
    bool setBMFontFilePath(std::string fntFile, const Vec2& imageOffset = Vec2::ZERO);
    const std::string& getBMFontFilePath() const { return _bmFontPath; }
    void setSystemFontName(std::string font);
    const std::string& getSystemFontName() const { return _systemFont; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _systemFontSize; }
    LabelType getLabelType() const { return _type; }
    float getLineHeight() const;

    void setDimensions(float width, float height);
    Size getDimensions() const { return Size(_boxWidth, _boxHeight); }
    void setWidth(float width) { setDimensions(width, _boxHeight); }
    void setHeight(float height) { setDimensions(_boxWidth, height); }
    void setMaxLineWidth(float width) { setDimensions(width, _boxHeight); }
    void setAlignment(TextHAlignment h) { _hAlignment = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) {
        _hAlignment = h;
        _vAlignment = v;
    }
    void setHorizontalAlignment(TextHAlignment h) { _hAlignment = h; }
    void setVerticalAlignment(TextVAlignment v) { _vAlignment = v; }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& color, int width = -1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    void disableEffect();
    bool isOutlineEnabled() const { return _outlineEnabled; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    int getOutlineSize() const { return _outlineSize; }
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    int getShadowBlurRadius() const { return _shadowBlurRadius; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    const Vec2& getImageOffset() const { return _imageOffset; }

    std::string getDescription() const override;

protected:
    void updateContent();
    float lineWidth(std::string_view line) const;
    // The size the placeholder metrics scale with (TTF and system fonts).
    float fontSize() const { return _type == LabelType::TTF ? _ttfConfig.fontSize : _systemFontSize; }

    // Ordered so that the small members share words.
    LabelType _type = LabelType::SYSTEM;
    std::string _text;
    TTFConfig _ttfConfig;
    std::string _systemFont = "Arial";
    std::string _bmFontPath;
    // Shared by every label of the same font file: read and parsed once. Set with the BMFONT type.
    std::shared_ptr<const BMFontConfiguration> _bmFont;
    Vec2 _imageOffset;
    Size _shadowOffset;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    float _systemFontSize = 12;
    float _boxWidth = 0, _boxHeight = 0;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    int _outlineSize = 0;
    int _shadowBlurRadius = 0;
    Color4B _textColor = Color4B::WHITE;
    Color4B _outlineColor;
    Color4B _shadowColor;
    bool _outlineEnabled = false;
    bool _shadowEnabled = false;
};

}  // namespace engine
