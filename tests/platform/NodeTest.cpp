/*
 * Checks the node tree: geometry and coordinate conversion, child order, removal, cascading
 * opacity and colour, and object lifetime, plus the resettable device settings. Nodes come from
 * create() autoreleased, so a test that clears the pool or runs a frame has to retain what it goes
 * on using or leave it to a parent. Refused operations are checked through the log as well as
 * through the unchanged tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Application.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Boxed.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/SharedInstance.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class NodeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::getInstance()->setOpenGLView(GLView::create("test"));
    }
};

// Compares with a tolerance, because rotation and scaling leave small float errors.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-4);
    EXPECT_NEAR(r.origin.y, y, 1e-4);
    EXPECT_NEAR(r.size.width, w, 1e-4);
    EXPECT_NEAR(r.size.height, h, 1e-4);
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        const char* name;
        std::function<void(Node*)> setUp;
        Rect expected;
    };
    // The node is 20 by 10 at (100, 50). With a middle anchor the corner is (100 - 10, 50 - 5) =
    // (90, 45); scaling by 2 doubles the offsets to give (80, 40). A quarter turn swaps the sides,
    // so the corner is (100 - 5, 50 - 10) = (95, 40).
    const Case cases[] = {
        {"anchor at the middle", [](Node*) {}, Rect(90, 45, 20, 10)},
        {"scaled twice", [](Node* n) { n->setScale(2); }, Rect(80, 40, 40, 20)},
        {"scaled in x only", [](Node* n) { n->setScaleX(3); }, Rect(70, 45, 60, 10)},
        {"turned a quarter", [](Node* n) { n->setRotation(90); }, Rect(95, 40, 10, 20)},
        {"position is the corner", [](Node* n) { n->setIgnoreAnchorPointForPosition(true); },
         Rect(100, 50, 20, 10)},
        {"anchor at the bottom left", [](Node* n) { n->setAnchorPoint(Vec2::ZERO); }, Rect(100, 50, 20, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setContentSize(Size(20, 10));
        n->setAnchorPoint(Vec2(0.5f, 0.5f));
        n->setPosition(100, 50);
        // Runs after the defaults are set, so a case can override the anchor.
        c.setUp(n);
        Rect box = n->getBoundingBox();
        expectRect(box, c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
                   c.expected.size.height);
    }
}

TEST_F(NodeTest, ConversionsGoThroughEveryParent) {
    Node* parent = Node::create();
    parent->setPosition(10, 10);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(8, 8));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(5, 5);
    parent->addChild(child);

    Vec2 local = child->convertToNodeSpace(Vec2(30, 30));
    EXPECT_NEAR(local.x, 9, 1e-4);  // parent space (10, 10), child origin at (1, 1)
    EXPECT_NEAR(local.y, 9, 1e-4);
    // The AR form measures from the anchor point, which is (4, 4) in the 8 by 8 child: 9 - 4 = 5.
    Vec2 ar = child->convertToNodeSpaceAR(Vec2(30, 30));
    EXPECT_NEAR(ar.x, 5, 1e-4);
    Vec2 back = child->convertToWorldSpace(local);
    EXPECT_NEAR(back.x, 30, 1e-4);
    EXPECT_NEAR(back.y, 30, 1e-4);

    // Rotation is clockwise.
    Node* turned = Node::create();
    turned->setRotation(90);
    Vec2 p = turned->convertToWorldSpace(Vec2(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    Node* parent = Node::create();
    std::vector<Node*> made;
    for (int z : {1, 0, -1, 0}) {
        Node* n = Node::create();
        // The tag is the index in made, so the tag lists below read as positions in order of
        // arrival.
        parent->addChild(n, z, static_cast<int>(made.size()));
        made.push_back(n);
    }
    auto tags = [&] {
        std::vector<int> out;
        for (Node* n : parent->getChildren()) out.push_back(n->getTag());
        return out;
    };
    // Z -1 comes first, then the two at z 0 in order of arrival, then z 1.
    EXPECT_EQ(tags(), (std::vector<int>{2, 1, 3, 0}));
    made[1]->setLocalZOrder(0);  // a reorder counts as a new arrival
    EXPECT_EQ(tags(), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_EQ(parent->getChildByTag(3), made[3]);
    parent->removeChildByTag(3);
    EXPECT_EQ(tags(), (std::vector<int>{2, 1, 0}));
    parent->removeChildByTag(42);
    EXPECT_TRUE(log.contains("Node::removeChildByTag(tag = 42): child not found"));

    Node* other = Node::create();
    // A child with a parent is refused rather than moved: the attempt is logged and the old parent
    // stays.
    other->addChild(made[0]);
    EXPECT_EQ(made[0]->getParent(), parent);
    EXPECT_TRUE(log.contains("Assert failed: Node::addChild: the child already has a parent"));
    // The node at index 2 is a child of parent, so this would close a cycle and is refused.
    made[2]->addChild(parent);
    EXPECT_EQ(parent->getParent(), nullptr);
    EXPECT_TRUE(log.contains("Assert failed: Node::addChild: a node cannot be added below itself"));
}

TEST_F(NodeTest, ChildrenRemovedInOrderLeaveTheRestInPlace) {
    Node* parent = Node::create();
    // The parent is autoreleased as well and would be freed by the clear below without this.
    parent->retain();
    std::vector<Node*> made;
    for (int tag = 0; tag < 6; ++tag) {
        Node* n = Node::create();
        parent->addChild(n, 0, tag);
        made.push_back(n);
    }
    AutoreleasePool::getInstance()->clear();  // only the parent holds the children now
    // After the clear, a pointer in made is valid only while its node is still a child, so removed
    // ones are not touched again.
    auto tags = [&] {
        std::vector<int> out;
        for (Node* n : parent->getChildren()) out.push_back(n->getTag());
        return out;
    };
    parent->removeChild(made[0]);
    parent->removeChild(made[1]);
    EXPECT_EQ(parent->getChildrenCount(), 4);
    EXPECT_EQ(parent->getChildByTag(2), made[2]);
    made[3]->setLocalZOrder(-1);
    parent->removeChild(made[2]);
    parent->addChild(Node::create(), 0, 6);
    parent->removeChild(made[4]);  // not the first any more
    // Tag 3 moved to the front with z -1, tags 2 and 4 were taken from behind it, and tag 6
    // arrived last.
    EXPECT_EQ(tags(), (std::vector<int>{3, 5, 6}));
    parent->removeChild(made[3]);
    EXPECT_EQ(parent->getChildrenCount(), 2);
    parent->release();  // freed with an emptied slot in its list
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Switching the cascade on applies the opacity set earlier; it need not be set again.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not pass it on
    child->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    // The child now shows 128 * 128 / 255, about 64, and passes that on to a grandchild whose own
    // opacity is 255.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    // The cascade changes only the displayed colour; the child's own stays white.
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
}

TEST_F(NodeTest, CleanupStopsTimersAndUserObjectIsRetained) {
    Director::getInstance()->runWithScene(Scene::create());
    Director::getInstance()->mainLoop(0);
    Node* n = Node::create();
    Director::getInstance()->getRunningScene()->addChild(n);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "t");
    auto* tagObject = new String("payload");
    n->setUserObject(tagObject);
    // One reference from new and one taken by the node.
    EXPECT_EQ(tagObject->getReferenceCount(), 2u);
    // Keeps the node usable after the removal and past the frame below, which can drain the pool.
    n->retain();
    n->removeFromParent();
    EXPECT_FALSE(n->isScheduled("t"));
    // Gives the timer a chance to fire, proving that it was really stopped and not just unlisted.
    Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(ticks, 0);
    // Drops the last reference to the node, and its destruction gives back the user object.
    n->release();
    EXPECT_EQ(tagObject->getReferenceCount(), 1u);
    tagObject->release();
}

TEST_F(NodeTest, FreeingADeepTreeDoesNotRecurseOncePerLevel) {
    // Far deeper than a stack of one frame per level would take.
    Node* top = Node::create();
    top->retain();
    // Builds the chain from the bottom up. The new parent takes its reference to the old top
    // before the test releases its own, so the old top is never left without an owner.
    for (int i = 0; i < 200000; ++i) {
        Node* parent = Node::create();
        parent->addChild(top);
        top->release();
        top = parent;
        top->retain();
    }
    // From here on a node is held only by its parent, and the top only by the test.
    AutoreleasePool::getInstance()->clear();
    // Two levels below the top: releasing the top frees just the two nodes above this one and must
    // stop here.
    Node* kept = top->getChildren().at(0)->getChildren().at(0);
    kept->retain();
    top->release();
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->getReferenceCount(), 1u) << "the part still held stays whole";
    EXPECT_EQ(kept->getChildrenCount(), 1);
    // Frees the remaining 199999 nodes in one go, which is the deep case itself.
    kept->release();
}

TEST_F(NodeTest, DeviceSettingsAreSettableAndReset) {
    Application::setCurrentLanguageCode("FR");
    Device::setDPI(480);
    // Codes are lower-cased, and a longer name is cut to two letters, as "french" shows below.
    EXPECT_STREQ(Application::getCurrentLanguageCode(), "fr");
    EXPECT_EQ(Application::getCurrentLanguage(), LanguageType::FRENCH);
    EXPECT_EQ(Device::getDPI(), 480);
    Application::setCurrentLanguageCode("french");
    EXPECT_STREQ(Application::getCurrentLanguageCode(), "fr");
    // Rebuilding brings back the defaults, "en" and 320.
    engine::rebuildSharedInstances();
    EXPECT_STREQ(Application::getCurrentLanguageCode(), "en");
    EXPECT_EQ(Device::getDPI(), 320);
}

}  // namespace

namespace {

// Ends every chain of world transforms at itself, and counts the adds that pass the z-order form.
class Stop : public Node {
public:
    static Stop* create() {
        auto* node = new Stop();
        node->init();
        node->autorelease();
        return node;
    }
    // Leaves out the parents above, so a position on an outer node has no effect below this one.
    AffineTransform getNodeToWorldTransform() const override { return getNodeToParentTransform(); }
    using Node::addChild;
    // This override would hide the other addChild forms of Node, so the using-declaration brings
    // them back for plain adds.
    void addChild(Node* child, int localZOrder) override {
        ++zAdds;
        Node::addChild(child, localZOrder);
    }
    int zAdds = 0;
};

TEST_F(NodeTest, WorldTransformsGoThroughTheParentsOwnFormAndThePlainAddSkipsTheZOrderForm) {
    auto* outer = Node::create();
    outer->setPosition(Vec2(1000, 1000));
    auto* stop = Stop::create();
    stop->setPosition(Vec2(10, 0));
    outer->addChild(stop);
    auto* child = Node::create();
    child->setPosition(Vec2(5, 5));
    stop->addChild(child);
    auto* grandchild = Node::create();
    child->addChild(grandchild);
    // The plain add must not be routed through the overridden form.
    EXPECT_EQ(stop->zAdds, 0);
    // (1, 1) + (5, 5) + (10, 0) = (16, 6). The outer node's (1000, 1000) would show up here if the
    // conversion multiplied the parents' transforms itself instead of asking Stop for its own.
    EXPECT_EQ(grandchild->convertToWorldSpace(Vec2(1, 1)), Vec2(16, 6));
    EXPECT_EQ(grandchild->convertToNodeSpace(Vec2(16, 6)), Vec2(1, 1));
    stop->addChild(Node::create(), 3);
    EXPECT_EQ(stop->zAdds, 1);
}

}  // namespace
