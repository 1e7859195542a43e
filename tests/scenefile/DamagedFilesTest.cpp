#include <filesystem>
#include <fstream>
#include <map>

#include "LoaderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace {

// Takes every member and is told of every loaded node; only counts, so a node of a failed read
// is never touched.
class CountingOwner : public engine::Ref,
                      public scenefile::ScnMemberVariableAssigner,
                      public scenefile::NodeLoaderListener {
public:
    bool onAssignScnMemberVariable(engine::Ref*, const char*, engine::Node*) override { return ++members, true; }
    void onNodeLoaded(engine::Node*, scenefile::NodeLoader*) override { ++loaded; }
    int members = 0;
    int loaded = 0;
};

// Keeps the members it takes as plain pointers, as a screen does.
class KeepingOwner : public engine::Ref, public scenefile::ScnMemberVariableAssigner {
public:
    bool onAssignScnMemberVariable(engine::Ref*, const char* name, engine::Node* node) override {
        members[name] = node;
        return true;
    }
    std::map<std::string, engine::Node*> members;
};

// A node that counts how many of its kind are alive.
class WatchedNode : public engine::Node {
public:
    static int alive;
    WatchedNode() { ++alive; }
    ~WatchedNode() override { --alive; }
};
int WatchedNode::alive = 0;

class WatchedLoader : public scenefile::NodeLoader {
public:
    static WatchedLoader* loader() { return engine::finishCreate(new WatchedLoader(), true); }

protected:
    engine::Node* createNode(engine::Node*, scenefile::ScnReader*) override {
        auto* node = new WatchedNode();
        return engine::finishCreate(node, node->init());
    }
};

class ScnDamagedFilesTest : public ScnLoaderTest {
protected:
    // A small file that uses every section: timelines with both channels, a root with a member,
    // an animated property, a custom property and a child, and one joint record.
    const char* kFile = R"({
        "sequences": [{"duration": 1.5, "name": "Intro", "id": 0, "chained": -1,
                       "callbacks": [{"time": 0.5, "selector": "onShow", "target": 1}],
                       "sounds": [{"time": 1, "file": "a.mp3", "pitch": 1, "pan": 0, "gain": 1}]}],
        "autoplay": -1,
        "root": {"class": "SELayer", "member": {"type": 2, "name": "_root"},
                 "animated": [{"sequence": 0, "properties": [{"name": "rotation", "type": "Degrees",
                     "keyframes": [{"time": 0, "easing": 2, "option": 2, "value": 0},
                                   {"time": 1.5, "easing": 1, "value": 90}]}]}],
                 "properties": [{"type": "Degrees", "name": "rotation", "value": 10},
                                {"type": "Float", "name": "speed", "value": 2.5}],
                 "children": [{"class": "SENode", "member": {"type": 2, "name": "_child"},
                               "properties": [{"type": "Check", "name": "visible", "value": false}]}]},
        "joints": [{"class": "SEPhysicsPinJoint", "properties": [
            {"type": 29, "name": "bodyA", "value": 1}, {"type": 30, "name": "breakingForce", "value": [5, true]}]}]})";

    static int failureLines(const std::vector<std::string>& lines) {
        int n = 0;
        for (const auto& l : lines)
            if (l.rfind("Cannot read scene file: ", 0) == 0) ++n;
        return n;
    }
};

TEST_F(ScnDamagedFilesTest, EveryTruncationYieldsNoGraphAndOneLine) {
    auto full = scnFromJson(kFile);
    auto* owner = new CountingOwner();
    ASSERT_NE(readData(full, owner), nullptr);
    EXPECT_EQ(owner->members, 2);
    EXPECT_TRUE(log.contains("Node and joints read"));

    for (size_t n = 0; n < full->size(); ++n) {
        log.clear();
        ASSERT_EQ(readData(scnBytes(std::vector<unsigned char>(full->begin(), full->begin() + n)), owner),
                  nullptr)
            << "prefix " << n;
        // No data at all is silent, like a missing file; any other prefix says once what was wrong.
        EXPECT_EQ(failureLines(log.lines()), n == 0 ? 0 : 1) << "prefix " << n;
        EXPECT_FALSE(log.contains("Node and joints read")) << "prefix " << n;
        EXPECT_EQ(reader->getAnimationManager()->getRootNode(), nullptr) << "prefix " << n;
        engine::AutoreleasePool::getInstance()->clear();
    }
    owner->release();
}

// A damaged nested file ends the outer read too: a graph with a hole in it is no graph.
TEST_F(ScnDamagedFilesTest, ATruncatedNestedFileEndsTheOuterRead) {
    auto inner = scnFromJson(kFile);
    const char* outer = R"({"root": {"class": "SENode", "children": [{"class": "ScnFile",
        "properties": [{"type": "ScnFile", "name": "scnFile", "value": "inner.scnb"}]}]}})";
    auto* owner = new CountingOwner();
    for (size_t n = 0; n <= inner->size(); ++n) {
        std::ofstream(writablePath() + "inner.scnb", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(inner->data()), static_cast<std::streamsize>(n));
        log.clear();
        engine::Node* root = readData(scnFromJson(outer), owner);
        // An empty file is a missing one: its placeholder stays. The whole file reads in full.
        if (n == 0 || n == inner->size()) {
            ASSERT_NE(root, nullptr) << "prefix " << n;
            EXPECT_EQ(root->getChildren().size(), 1u);
        } else {
            EXPECT_EQ(root, nullptr) << "prefix " << n;
            EXPECT_EQ(failureLines(log.lines()), 1) << "prefix " << n;
        }
        engine::AutoreleasePool::getInstance()->clear();
    }
    owner->release();
}

// The nested file's timeline started when it was read; the failed outer read must not leave it
// running on a root nothing else holds.
TEST_F(ScnDamagedFilesTest, ANestedTimelineStopsWhenTheOuterReadFails) {
    library->registerNodeLoader("Watched", WatchedLoader::loader());
    auto inner = scnFromJson(R"({"sequences": [{"duration": 1, "name": "Loop", "id": 0, "chained": 0}],
        "autoplay": 0, "root": {"class": "Watched"}})");
    std::ofstream(writablePath() + "inner.scnb", std::ios::binary)
        .write(reinterpret_cast<const char*>(inner->data()), static_cast<std::streamsize>(inner->size()));
    EXPECT_EQ(readRoot(R"({"class": "SENode", "children": [
        {"class": "ScnFile", "properties": [{"type": "ScnFile", "name": "scnFile", "value": "inner.scnb"}]},
        {"class": "NoSuchClass"}]})"),
              nullptr);
    engine::safeRelease(reader);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(WatchedNode::alive, 0);
}

TEST_F(ScnDamagedFilesTest, CorruptedBytesNeverCrashNorLeak) {
    auto full = scnFromJson(kFile);
    auto* owner = new CountingOwner();
    const unsigned char values[] = {0x00, 0x7F, 0x80, 0xFF};
    // Every byte after the header, each set to a few telling values: a whole graph or none.
    for (size_t at = 5; at < full->size(); ++at) {
        for (unsigned char v : values) {
            auto bytes = *full;
            bytes[at] = v;
            log.clear();
            engine::Node* root = readData(scnBytes(bytes), owner);
            if (!root) {
                EXPECT_FALSE(log.contains("Node and joints read")) << "byte " << at << " = " << int(v);
            }
            engine::AutoreleasePool::getInstance()->clear();
        }
    }
    owner->release();
}

// An image name read from a file may name a folder or a device: such an image yields none.
TEST_F(ScnDamagedFilesTest, ImagesThatAreNoRegularFilesYieldNone) {
    const std::string folder = writablePath() + "folder.png";
    std::filesystem::create_directories(folder);
    const std::string frame =
        R"({"type": "SpriteFrame", "name": "displayFrame", "value": ")" + folder + R"("})";
    const std::string cases[] = {
        R"({"class": "SESprite", "properties": [)" + frame + "]}",
        R"({"class": "SENode", "properties": [{"type": "Texture", "name": "texture", "value": "/dev/zero"}]})",
        R"({"class": "SESprite", "animated": [{"sequence": 0, "properties": [{"name": "displayFrame",
            "type": "SpriteFrame", "keyframes": [{"time": 0, "easing": 0, "value": ")" +
            folder + R"("}]}]}]})",
    };
    for (const std::string& node : cases) {
        SCOPED_TRACE(node);
        log.clear();
        ASSERT_NE(readRoot(node), nullptr);
        EXPECT_TRUE(log.containsSubstring("not a regular file"));
        EXPECT_EQ(failureLines(log.lines()), 0);
    }
}

// A read that fails after binding members hands them back: their nodes are freed with the read.
TEST_F(ScnDamagedFilesTest, NoOwnerKeepsANodeOfAFailedRead) {
    auto inner = scnFromJson(R"({"root": {"class": "SENode", "member": {"type": 2, "name": "_inner"}}})");
    std::ofstream(writablePath() + "inner.scnb", std::ios::binary)
        .write(reinterpret_cast<const char*>(inner->data()), static_cast<std::streamsize>(inner->size()));
    const std::string boundFirst[] = {
        R"({"class": "SENode", "member": {"type": 2, "name": "_title"}})",
        R"({"class": "ScnFile", "member": {"type": 2, "name": "_title"},
            "properties": [{"type": "ScnFile", "name": "scnFile", "value": "inner"}]})",
    };
    for (const std::string& node : boundFirst) {
        SCOPED_TRACE(node);
        auto* owner = new KeepingOwner();
        // A later record of a class without a loader ends the read.
        EXPECT_EQ(
            readRoot(R"({"class": "SENode", "children": [)" + node + R"(, {"class": "Unknown"}]})", owner),
            nullptr);
        EXPECT_FALSE(owner->members.empty());
        for (const auto& member : owner->members) EXPECT_EQ(member.second, nullptr) << member.first;
        engine::AutoreleasePool::getInstance()->clear();
        owner->release();
    }
}

}  // namespace
