/*
 * Checks the size a label reports for its text, how creators fail on missing or broken fonts, and
 * that text, size and effect changes take hold. The fixture writes its own font files into the
 * writable path and makes that the search path, so the expected widths can be worked out by hand
 * from the numbers in this file.
 */
#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "support/EngineTest.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

class LabelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({writablePath()});
        // Not a real font: only the file's presence matters, because TTF sizes follow fixed
        // metrics.
        testimages::writeText(writablePath() + "font.ttf", "placeholder");
        testimages::writeText(
            writablePath() + "digits.fnt",
            "info face=\"Digits\" size=32\n"
            "common lineHeight=40 base=30 scaleW=64 scaleH=64 pages=1\n"
            "page id=0 file=\"digits.png\"\n"
            "chars count=3\n"
            "char id=49 x=0 y=0 width=10 height=30 xoffset=0 yoffset=0 xadvance=12 page=0\n"
            "char id=50 x=10 y=0 width=14 height=30 xoffset=0 yoffset=0 xadvance=16 page=0\n"
            "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0\n"
            "kerning first=49 second=50 amount=-2\n");
    }
};

TEST_F(LabelTest, ContentSizeFollowsTheFixedMetricsOfEachKind) {
    struct Case {
        const char* what;
        Label* label;
        Size size;
    };
    // TTF and system text take 0.6 of the font size per character and 1.2 per line: "abcd" at 10
    // is 4 * 6 = 24 by 12. The widest line sets the width, so "ab" over "abcde" gives 30 by 24.
    // Bitmap text adds up xadvance and kerning, 46 for "12 1", at 40 per line. Empty text is 0 by
    // 0, not one line high.
    const Case cases[] = {
        {"ttf", Label::createWithTTF("abcd", "font.ttf", 10), Size(24, 12)},
        {"ttf two lines", Label::createWithTTF("ab\nabcde", "font.ttf", 10), Size(30, 24)},
        {"ttf utf-8 counts characters", Label::createWithTTF("\xC3\xA9t\xC3\xA9", "font.ttf", 10),
         Size(18, 12)},
        {"ttf boxed", Label::createWithTTF("abcd", "font.ttf", 10, Size(200, 50)), Size(200, 50)},
        {"system", Label::createWithSystemFont("abc", "Arial", 20), Size(36, 24)},
        {"bitmap with kerning", Label::createWithBMFont("digits.fnt", "12 1"),
         Size(12 + 16 - 2 + 8 + 12, 40)},
        {"bitmap two lines", Label::createWithBMFont("digits.fnt", "2\n22"), Size(32, 80)},
        {"empty", Label::createWithTTF("", "font.ttf", 10), Size(0, 0)},
    };
    for (const Case& c : cases) {
        // Stops the test on a failed creator, since the size is read through the pointer next.
        ASSERT_NE(c.label, nullptr) << c.what;
        EXPECT_FLOAT_EQ(c.label->getContentSize().width, c.size.width) << c.what;
        EXPECT_FLOAT_EQ(c.label->getContentSize().height, c.size.height) << c.what;
    }
}

TEST_F(LabelTest, MissingFontFilesFailTheCreator) {
    EXPECT_EQ(Label::createWithTTF("x", "fonts/none.ttf", 12), nullptr);
    EXPECT_TRUE(log.contains("Label::setTTFConfig: font file not found: fonts/none.ttf"));
    EXPECT_EQ(Label::createWithBMFont("none.fnt", "x"), nullptr);
    // This file exists but holds no font data, which must fail just like a missing one.
    testimages::writeText(writablePath() + "broken.fnt", "not a font\n");
    EXPECT_EQ(Label::createWithBMFont("broken.fnt", "x"), nullptr);
}

// Numbers of a damaged font file that no int holds are bounded; the good entries still count.
TEST_F(LabelTest, FontFileNumbersBeyondAnIntAreBounded) {
    testimages::writeText(writablePath() + "wild.fnt",
                          "common lineHeight=40\n"
                          "char id=49 xadvance=12\n"
                          "char id=1e39 xadvance=99\n"
                          "char id=nan xadvance=99\n"
                          "char id=-3e9 xadvance=99\n"
                          "kerning first=1e39 second=nan amount=-5\n"
                          "kerning first=49 second=-inf amount=-5\n");
    Label* label = Label::createWithBMFont("wild.fnt", "11");
    ASSERT_NE(label, nullptr);
    // Two glyphs of 12 give 24. If the last kerning entry were taken for the pair 49, 49, the
    // width would be 19.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 24);
}

TEST_F(LabelTest, TextChangesResizeAndEffectsAreKept) {
    Label* label = Label::createWithTTF("ab", "font.ttf", 10);
    ASSERT_NE(label, nullptr);
    label->setString("abcdefghij");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 60);
    // The size setter also works on a TTF label: 10 characters at 0.6 * 20 make 120.
    label->setSystemFontSize(20);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 120);
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    label->enableShadow(Color4B(1, 2, 3, 4), Size(3, -3), 1);
    EXPECT_EQ(label->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getShadowOffset(), Size(3, -3));
}

}  // namespace
