/*
 * Tests loading armature descriptions from JSON and playing their animations. The fixture writes a
 * small file to the writable folder and makes that folder the search path, so tests can name files
 * without a directory. A test then registers a file with ArmatureDataManager, creates an armature
 * by name and, where playback matters, puts it on a running scene and steps the director.
 * Registration has to come before creation, since an unknown name gives null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// "Once" has two animations, so its valid indices are 0 and 1. The 0.5 s one stops by itself, and
// the 1 s one loops.
const char* const kFile = R"({"armatures":[
  {"name":"Once","animations":[{"name":"in","duration":0.5,"loop":false},{"name":"idle","duration":1.0,"loop":true}]},
  {"name":"Looping","animations":[{"name":"spin","duration":0.25,"loop":true}]}]})";

class ArmatureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({writablePath()});
        // The file is written but not registered, because the first test relies on "Once" being
        // unknown at the start.
        write("hero.anim.json", kFile);
    }
    void write(const std::string& name, const std::string& text) {
        // A fatal assertion ends just the function it stands in, so after a failed write the test
        // carries on, already marked as failed.
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, writablePath() + name));
    }
    // An armature on a running scene, so that its player advances with the frames.
    Armature* show(const std::string& name) {
        Armature* armature = Armature::create(name);
        if (!armature) return nullptr;
        Scene* scene = Scene::create();
        scene->addChild(armature);
        // The director is started with its first scene once; later calls within the same test
        // replace that scene.
        if (Director::getInstance()->getRunningScene())
            Director::getInstance()->replaceScene(scene);
        else
            Director::getInstance()->runWithScene(scene);
        // Switches to the new scene with a frame of no length, so the animation time still starts
        // from 0.
        Director::getInstance()->mainLoop(0);
        return armature;
    }
    // Runs whole frames until the time is covered: 0.45 s at 60 frames a second is 27 frames. The
    // small margin keeps rounding in the sum from adding one more frame.
    static void advance(float seconds, float step = 1.0f / 60) {
        for (float t = 0; t < seconds - 1e-4f; t += step) Director::getInstance()->mainLoop(step);
    }
};

TEST_F(ArmatureTest, CreateAnswersNullUntilAFileNamesTheArmature) {
    EXPECT_EQ(Armature::create("Once"), nullptr);
    EXPECT_TRUE(log.contains("Armature::create: no armature named 'Once'"));
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.anim.json"));
    EXPECT_NE(Armature::create("Once"), nullptr);
    EXPECT_EQ(Armature::create("Nobody"), nullptr);
}

TEST_F(ArmatureTest, BadFilesLogTheirNameAndRegisterNothing) {
    // The first text breaks off in the middle of the JSON. The second is valid JSON, but its
    // animation has no duration.
    write("broken.anim.json", "{\"armatures\": [");
    write("shapeless.anim.json", R"({"armatures":[{"name":"X","animations":[{"name":"a"}]}]})");
    struct Case {
        const char* file;
        const char* logged;
    } cases[] = {
        {"absent.anim.json",
         "ArmatureDataManager::addArmatureFileInfo: no animation file 'absent.anim.json'"},
        {"broken.anim.json", "ArmatureDataManager::addArmatureFileInfo: broken.anim.json: line"},
        {"shapeless.anim.json",
         "ArmatureDataManager::addArmatureFileInfo: shapeless.anim.json: armature 0 is malformed"},
    };
    for (const auto& c : cases) {
        // Empties the log so that a match can come only from this file.
        log.clear();
        EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(c.file)) << c.file;
        EXPECT_TRUE(log.containsSubstring(c.logged)) << c.file;
    }
    // The name was readable in the malformed file, yet it must not have been registered.
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("X"), nullptr);
}

TEST_F(ArmatureTest, PlayWithIndexRunsForTheDataDurationAndLoopsAsTheDataSays) {
    ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.anim.json");
    Armature* armature = show("Once");
    ASSERT_NE(armature, nullptr);
    std::vector<MovementEventType> events;
    armature->getAnimation()->setMovementEventCallFunc(
        [&](Armature*, MovementEventType type, const std::string&) { events.push_back(type); });

    ASSERT_TRUE(armature->getAnimation()->playWithIndex(0));
    // 27 frames stop short of the 0.5 s duration, and the next 6 bring the total to 0.55 s, just
    // past it.
    advance(0.45f);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    advance(0.1f);
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    EXPECT_EQ(events,
              (std::vector<MovementEventType>{MovementEventType::START, MovementEventType::COMPLETE}));

    // The callback stays set for the next play, so the earlier events are cleared to leave just
    // those of "idle".
    events.clear();
    ASSERT_TRUE(armature->getAnimation()->play("idle"));
    // 2.5 s of a 1 s loop passes its end twice, which gives two LOOP_COMPLETE events and never a
    // COMPLETE.
    advance(2.5f);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "idle");
    EXPECT_EQ(events,
              (std::vector<MovementEventType>{MovementEventType::START, MovementEventType::LOOP_COMPLETE,
                                              MovementEventType::LOOP_COMPLETE}));
    EXPECT_FALSE(armature->getAnimation()->playWithIndex(2));
    EXPECT_TRUE(log.contains("ArmatureAnimation::playWithIndex: Once has no animation 2"));
}

TEST_F(ArmatureTest, PositionAndScaleAreTheNodes) {
    ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.anim.json");
    Armature* armature = Armature::create("Looping");
    ASSERT_NE(armature, nullptr);
    armature->setPosition(320, 454.4f);
    armature->setScale(0.5f);
    EXPECT_EQ(armature->getPosition(), Vec2(320, 454.4f));
    EXPECT_FLOAT_EQ(armature->getScaleX(), 0.5f);
    EXPECT_EQ(armature->getArmatureName(), "Looping");
}

TEST_F(ArmatureTest, ALaterFileCannotReplaceARegisteredArmature) {
    auto* manager = ArmatureDataManager::getInstance();
    ASSERT_TRUE(manager->addArmatureFileInfo("hero.anim.json"));
    Armature* armature = show("Once");
    ASSERT_NE(armature, nullptr);
    ASSERT_TRUE(armature->getAnimation()->play("idle"));

    // Repeats a registered name and adds a new one. Both entries leave out the loop flag, which
    // the loader accepts, unlike a missing duration.
    write("other.anim.json", R"({"armatures":[{"name":"Once","animations":[{"name":"x","duration":1}]},
                                              {"name":"Fresh","animations":[{"name":"y","duration":1}]}]})");
    // A name already taken does not fail the file: that entry is logged and skipped, and the other
    // one is still registered.
    EXPECT_TRUE(manager->addArmatureFileInfo("other.anim.json"));
    EXPECT_TRUE(log.contains(
        "ArmatureDataManager::addArmatureFileInfo: other.anim.json: armature 'Once' is already registered"));
    ASSERT_NE(manager->getArmatureData("Once"), nullptr);
    // Two animations mean that the first file's data is still in place, as the later entry has
    // just one.
    EXPECT_EQ(manager->getArmatureData("Once")->animations.size(), 2u);
    EXPECT_NE(manager->getArmatureData("Fresh"), nullptr);
    // Runs past the end of the 1 s loop, to show that the armature already on screen keeps playing
    // from its own data.
    advance(1.5f);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "idle");
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
}

// Looping animations need a duration of at least 0.001 s, while those that play once may have any
// of these lengths, even 0. In float, a frame time of 0.0167 minus 1e-10 rounds back to 0.0167, so
// a loop that short could never use up a frame by subtraction.
TEST_F(ArmatureTest, ALoopTooShortToAdvanceIsRefused) {
    struct Case {
        const char* duration;
        bool loop;
        bool accepted;
    } cases[] = {{"1e-10", true, false}, {"0.0009", true, false}, {"0.001", true, true},
                 {"0", true, false},     {"1e-10", false, true},  {"0", false, true}};
    // Numbers the files and armatures, since a name that is already registered could not be used
    // for the next case.
    int n = 0;
    for (const auto& c : cases) {
        const std::string file = "short" + std::to_string(n) + ".anim.json";
        const std::string name = "Short" + std::to_string(n++);
        write(file, std::string(R"({"armatures":[{"name":")") + name +
                        R"(","animations":[{"name":"a","duration":)" + c.duration + R"(,"loop":)" +
                        (c.loop ? "true" : "false") + "}]}]}");
        log.clear();
        EXPECT_EQ(ArmatureDataManager::getInstance()->addArmatureFileInfo(file), c.accepted) << file;
        // The message must appear exactly when the file is refused, so an accepted file that logs
        // it fails as well.
        EXPECT_EQ(log.containsSubstring("ArmatureDataManager::addArmatureFileInfo: " + file +
                                        ": animation 'a' of " + name + " loops over"),
                  !c.accepted)
            << file;
        if (!c.accepted) continue;
        Armature* armature = show(name);
        ASSERT_NE(armature, nullptr);
        ASSERT_TRUE(armature->getAnimation()->playWithIndex(0));
        advance(0.1f);
        // After 0.1 s the animations that play once are over, while the 0.001 s loop has gone
        // round many times and is still playing.
        EXPECT_EQ(armature->getAnimation()->isPlaying(), c.loop) << file;
    }
}

}  // namespace
