/*
 * Loads particle emitters from property list files and compares the settings that were read with
 * the expected ones. The fixture points the shared FileUtils at the package directory, so a bare
 * file name resolves to a published asset, while the failure cases write small descriptions to the
 * writable path. Two kinds of failure are kept apart: an unusable description yields no emitter at
 * all, while a missing texture yields an emitter without one.
 */
#include "engine/io/FileUtils.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Texture2D.h"
#include "support/EngineTest.h"

using namespace engine;

class ParticleSystemQuadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The descriptions are opened by bare name, so the root and the search path have to be set
        // before a test calls create.
        FileUtils::getInstance()->setResourceRoot(VUDI_PACKAGE_DIR);
        FileUtils::getInstance()->setSearchPaths({"Published-Mobile"});
    }
};

TEST_F(ParticleSystemQuadTest, DescriptionSettingsAndTextureAreRead) {
    ParticleSystemQuad* system = ParticleSystemQuad::create("particle_texture.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 60);
    EXPECT_EQ(system->getDuration(), ParticleSystemQuad::DURATION_INFINITY);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystemQuad::Mode::GRAVITY);
    EXPECT_FLOAT_EQ(system->getLife(), 0.6f);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.2f);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 100.0f);
    EXPECT_FLOAT_EQ(system->getAngleVar(), 360.0f);
    EXPECT_FLOAT_EQ(system->getStartSize(), 28.0f);
    EXPECT_EQ(system->getPosVar(), Vec2(6, 6));
    EXPECT_EQ(system->getStartColor(), Color4F(1, 0.85f, 0.3f, 1));
    EXPECT_FLOAT_EQ(system->getEndColor().a, 0.0f);
    EXPECT_TRUE(system->isBlendAdditive());
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTextureRect(), Rect(0, 0, 32, 32));
    EXPECT_TRUE(system->isActive());
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleSystemQuadTest, UnreadableDescriptionGivesNoEmitter) {
    // This file is well-formed but its dictionary is empty, so finding and parsing a file is not
    // enough for create to give an emitter.
    FileUtils::getInstance()->writeStringToFile("<plist><dict></dict></plist>",
                                                writablePath() + "empty.plist");
    EXPECT_EQ(ParticleSystemQuad::create("no_such_particles.plist"), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(writablePath() + "empty.plist"), nullptr);
    EXPECT_TRUE(log.containsSubstring("no_such_particles.plist"));
}

TEST_F(ParticleSystemQuadTest, MissingTextureKeepsTheSettings) {
    // Here emitterType 1 selects the radius mode and maxRadius 40 comes back as the start radius.
    // The image named does not exist.
    FileUtils::getInstance()->writeStringToFile(
        "<plist><dict><key>maxParticles</key><integer>5</integer><key>emitterType</key><integer>1</integer>"
        "<key>maxRadius</key><real>40</real><key>textureFileName</key><string>gone.png</string></dict></"
        "plist>",
        writablePath() + "radius.plist");
    ParticleSystemQuad* system = ParticleSystemQuad::create(writablePath() + "radius.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystemQuad::Mode::RADIUS);
    EXPECT_FLOAT_EQ(system->getStartRadius(), 40.0f);
    // The texture stays null and the log names the image, while the settings above are still
    // usable.
    EXPECT_EQ(system->getTexture(), nullptr);
    EXPECT_TRUE(log.containsSubstring("gone.png"));
}

TEST_F(ParticleSystemQuadTest, DefaultsAndTextureRectangle) {
    ParticleSystemQuad* system = ParticleSystemQuad::create();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture(), nullptr);
    EXPECT_FALSE(system->isBlendAdditive());
    // The flag and the blend function are two views of one state: setting the flag changes what
    // getBlendFunc returns.
    system->setBlendAdditive(true);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ADDITIVE);
    ParticleSystemQuad* described = ParticleSystemQuad::create("particle_texture.plist");
    // The rectangle picks an 8 by 8 part of the 32 by 32 texture. Both emitters then refer to the
    // same texture object.
    system->setTextureWithRect(described->getTexture(), Rect(4, 4, 8, 8));
    EXPECT_EQ(system->getTexture(), described->getTexture());
    EXPECT_EQ(system->getTextureRect(), Rect(4, 4, 8, 8));
}
