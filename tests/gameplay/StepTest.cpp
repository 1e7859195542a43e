/*
 * Checks one cell by itself: which image it shows, how that image is scaled and turned, and what
 * lighting it does to picture, scale and sound. Creation and an image swap fit the picture to the
 * cell, while setActive sets fixed scales and plays a sound just when a dark cell is lit with
 * sound allowed. Alpha reaches the image alone, not the colour layer behind it.
 */
#include <set>

#include "3_Gameplay_New/RVGStep.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "framework/UTSoundManager.h"
#include "gameplay/BoardTest.h"

namespace {

const char* const kNormal = "game/step_normal.png";  // 100 points wide
const char* const kOver = "game/step_over.png";      // 120 points wide
// Alpha 0 for the colour layer lets a test tell the layer's opacity from the image's.
const engine::Color4B kClear(255, 255, 255, 0);

// Compares the end of the texture's path, so a folder in front of the name does not matter. The
// length check comes first because the unsigned subtraction would wrap for a path shorter than the
// name.
bool shows(RVGStep* step, const std::string& image) {
    const std::string& path = step->getSprite()->getTexture()->getPath();
    return path.size() >= image.size() && path.compare(path.size() - image.size(), image.size(), image) == 0;
}

}  // namespace

class StepTest : public BoardTest {
protected:
    RVGStep* makeStep() {
        RVGStep* step = RVGStep::create(kNormal, kOver, 102, kClear);
        // The parent keeps the new cell alive for the rest of the test.
        host->addChild(step);
        return step;
    }
};

TEST_F(StepTest, CreationFitsAndCentresTheImage) {
    RVGStep* step = makeStep();
    EXPECT_EQ(step->getContentSize(), engine::Size(102, 102));
    EXPECT_TRUE(shows(step, kNormal));
    // The image is fitted to the side less 15 points: (102 - 15) / 100 = 0.87. The 80-point cell
    // below follows the same rule with 65 / 100 = 0.65.
    EXPECT_FLOAT_EQ(step->getSprite()->getScale(), 0.87f);
    EXPECT_EQ(step->getSprite()->getPosition(), engine::Vec2(51, 51));
    EXPECT_FALSE(step->getIsActive());
}

TEST_F(StepTest, SideOnlyFormIsAnOpaqueWhiteCellOfThePlainImages) {
    RVGStep* step = RVGStep::create(80);
    host->addChild(step);
    EXPECT_EQ(step->getContentSize(), engine::Size(80, 80));
    EXPECT_EQ(step->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(step->getOpacity(), 255);
    EXPECT_TRUE(shows(step, "setp.png"));
    EXPECT_FLOAT_EQ(step->getSprite()->getScale(), 0.65f);
    step->setActive(true, 1, false);
    EXPECT_TRUE(shows(step, "set_over.png"));
}

TEST_F(StepTest, LightingTable) {
    struct Case {
        const char* what;
        bool startLit;
        bool soundOn;
        bool lit;
        int number;
        bool withSound;
        bool expectLit;
        std::vector<int> sounds;
        // Lighting sets 0.75 and darkening a lit cell sets 1.0, whatever the fit was. Darkening a
        // dark cell changes nothing, so its fit scale of 0.87 remains.
        float scale;  // 0: the fit scale of the normal image
    };
    const Case cases[] = {
        {"dark lit with sound", false, true, true, 5, true, true, {5}, 0.75f},
        {"lit again", true, true, true, 5, true, true, {}, 0.75f},
        {"dark lit silently", false, true, true, 5, false, true, {}, 0.75f},
        {"lit darkened", true, true, false, 0, true, false, {}, 1.0f},
        {"dark darkened", false, true, false, 0, true, false, {}, 0.0f},
        {"sound switched off", false, false, true, 5, true, true, {}, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sound manager is shared by the rows, and the last row switches it off, so each row
        // starts by switching it on.
        UTSoundManager::Instance()->setSoundEnabled(true);
        RVGStep* step = makeStep();
        if (c.startLit) step->setActive(true, 1, false);
        UTSoundManager::Instance()->setSoundEnabled(c.soundOn);
        // Drops anything played while preparing the row, so the check below sees the sounds of the
        // one call under test.
        takeStepSounds();

        step->setActive(c.lit, c.number, c.withSound);

        EXPECT_EQ(step->getIsActive(), c.expectLit);
        EXPECT_TRUE(shows(step, c.expectLit ? kOver : kNormal));
        EXPECT_EQ(takeStepSounds(), c.sounds);
        EXPECT_FLOAT_EQ(step->getSprite()->getScale(), c.scale == 0 ? 0.87f : c.scale);
    }
}

TEST_F(StepTest, AlphaBecomesTruncatedOpacityOfTheImageOnly) {
    // The product with 255 is cut, not rounded: 0.1 gives 25.5 and becomes 25.
    const std::pair<float, int> cases[] = {{1.0f, 255}, {0.6f, 153}, {0.4f, 102},
                                           {0.2f, 51},  {0.1f, 25},  {0.0f, 0}};
    RVGStep* step = makeStep();
    for (const auto& c : cases) {
        step->setAlpha(c.first);
        EXPECT_EQ(step->getSprite()->getOpacity(), c.second) << c.first;
    }
    EXPECT_EQ(step->getOpacity(), 0) << "the colour layer keeps its own opacity";
}

TEST_F(StepTest, ImageSwapShowsAtOnceAndFitsTheNewPicture) {
    RVGStep* step = makeStep();
    // The over image appears although the cell stays dark, and the scale is worked out again for
    // its 120-point width: 87 / 120 = 0.725.
    step->setStepOverImage(kOver);
    EXPECT_TRUE(shows(step, kOver));
    EXPECT_FALSE(step->getIsActive());
    EXPECT_FLOAT_EQ(step->getSprite()->getScale(), 87.0f / 120.0f);

    step->setStepNormalImage(kNormal);
    EXPECT_TRUE(shows(step, kNormal));
    EXPECT_FLOAT_EQ(step->getSprite()->getScale(), 0.87f);
}

TEST_F(StepTest, RotationIsAnEvenNumberOfDegreesUpTo28) {
    std::set<float> seen;
    // The angle is random, so many cells are made. Even degrees from 0 to 28 allow 15 values, and
    // asking for more than 5 distinct ones in 60 draws shows that the angle varies without
    // depending on a particular sequence.
    for (int i = 0; i < 60; ++i) {
        float rotation = makeStep()->getSprite()->getRotation();
        int degrees = static_cast<int>(rotation);
        EXPECT_EQ(static_cast<float>(degrees), rotation);
        EXPECT_EQ(degrees % 2, 0);
        EXPECT_GE(degrees, 0);
        EXPECT_LE(degrees, 28);
        seen.insert(rotation);
    }
    EXPECT_GT(seen.size(), 5u);
}

TEST_F(StepTest, MissingImageIsLoggedAndTheCellStaysUsable) {
    RVGStep* step = RVGStep::create("game/no_such_step.png", kOver, 102, kClear);
    EXPECT_TRUE(log.containsSubstring("no_such_step.png"));
    EXPECT_EQ(step->getSprite(), nullptr);
    // There is no sprite, so these calls have to cope with a null image; the lit state is still
    // kept.
    step->setActive(true, 1, true);
    step->setAlpha(0.5f);
    step->setStepOverImage(kOver);
    EXPECT_TRUE(step->getIsActive());
}
