/*
 * Drives touches and keys through Input and checks which listeners hear them, in what order, and
 * how a touch ends for those that claimed it. The fixture puts up a running scene, and the
 * listeners and layers append short strings to one shared journal that the tests compare with an
 * exact expected sequence. Scene children outlive a loop iteration, so loops that build new
 * listeners first remove the old ones and clear the journal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::getInstance()->setOpenGLView(GLView::create("test"));
        Director::getInstance()->runWithScene(Scene::create());
        // The director takes up the scene during a frame, so one of zero length runs before the
        // running scene is read back.
        Director::getInstance()->mainLoop(0);
        scene = Director::getInstance()->getRunningScene();
    }
    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A touch listener on `node` that journals "<name> <phase>" and claims when told to.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims, bool swallows) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // The name and the claim are captured by value because the lambda outlives this call.
        // Returning true claims the touch; a listener that returns false hears no later phase of
        // it.
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            journal.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + " cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    Scene* scene = nullptr;
    std::vector<std::string> journal;
};

TEST_F(InputTest, FrontMostListenerIsAskedFirst) {
    Node* back = child(scene, 0);
    Node* front = child(scene, 0);  // later sibling: in front
    // A negative z puts a child behind its own parent, so this listener is asked after back, while
    // onBack with z 1 is asked before it.
    Node* behindBack = child(back, -1);
    Node* onBack = child(back, 1);
    listen(back, "back", false, false);
    listen(front, "front", false, false);
    listen(behindBack, "behindBack", false, false);
    listen(onBack, "onBack", false, false);
    // This node is never added to the scene, so its listener must not show up in the journal.
    Node* detached = Node::create();
    listen(detached, "detached", false, false);
    auto* early = EventListenerTouchOneByOne::create();
    // The comma operator journals first and then yields false, so the touch stays unclaimed and
    // goes on to the next listener.
    early->onTouchBegan = [this](Touch*, Event*) { return journal.push_back("fixed -1"), false; };
    dispatcher()->addEventListenerWithFixedPriority(early, -1);
    auto* late = EventListenerTouchOneByOne::create();
    late->onTouchBegan = [this](Touch*, Event*) { return journal.push_back("fixed 1"), false; };
    dispatcher()->addEventListenerWithFixedPriority(late, 1);

    Input::touchBegan(0, Vec2(5, 5));
    // Nobody claims, so the touch walks the whole order: negative fixed priority, then the scene
    // graph from front to back, then positive fixed priority.
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed -1", "front began", "onBack began", "back began",
                                                 "behindBack began", "fixed 1"}));
    Input::touchEnded(0);
}

TEST_F(InputTest, ClaimsDecideWhoHearsTheRestOfTheTouch) {
    struct Case {
        const char* name;
        bool frontClaims, frontSwallows, backClaims;
        std::vector<std::string> expected;
    };
    // In the first case back would claim but is never asked, because front both claims and
    // swallows. In the third, front has swallowing on but declines, and swallowing without a claim
    // stops nothing.
    const Case cases[] = {
        {"swallowed claim stops later listeners",
         true,
         true,
         true,
         {"front began", "front moved", "front ended"}},
        {"claim without swallowing",
         true,
         false,
         true,
         {"front began", "back began", "front moved", "back moved", "front ended", "back ended"}},
        {"only claimers hear moved and ended",
         false,
         true,
         true,
         {"front began", "back began", "back moved", "back ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        dispatcher()->removeAllEventListeners();
        // Both nodes get z 0, so the one added second is in front. Nodes from earlier cases are
        // still in the scene but no longer have listeners.
        listen(child(scene, 0), "back", c.backClaims, false);
        listen(child(scene, 0), "front", c.frontClaims, c.frontSwallows);
        // Two points make one began, one moved and one ended.
        Input::drag({Vec2(1, 1), Vec2(2, 2)}, 3);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(InputTest, SwallowingChangedInsideBeganAppliesToThatTouch) {
    listen(child(scene, 0), "back", true, false);
    auto* front = listen(child(scene, 0), "front", true, false);
    // Replaces only the began handler that listen() installed. Swallowing is still off when the
    // handler is entered, so the flag has to be read after it returns for back, which would claim
    // as well, to be left out.
    front->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("front began");
        front->setSwallowTouches(true);
        return true;
    };
    Input::touchBegan(1, Vec2(0, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"front began"}));
    Input::touchEnded(1);
}

TEST_F(InputTest, HandlerThatRemovesItsNodeOrItsParentDoesNotCrash) {
    for (bool removeParent : {false, true}) {
        SCOPED_TRACE(removeParent ? "parent" : "own node");
        journal.clear();
        dispatcher()->removeAllEventListeners();
        listen(child(scene, 0), "back", true, false);
        Node* holder = child(scene, 0);
        Node* front = child(holder, 0);
        // Removing the holder takes front out of the scene along with it, so the listener's node
        // leaves the tree in both rounds.
        Node* doomed = removeParent ? holder : front;
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [doomed](Touch*, Event*) {
            doomed->removeFromParent();
            return true;
        };
        // This entry must not appear: the claim was made by a node that is gone by the time the
        // touch is lifted. With no cancel handler set, the journal does not show a cancel.
        l->onTouchEnded = [this](Touch*, Event*) { journal.push_back("removed ended"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, front);
        // Without this frame the autorelease pool would still hold the nodes, and the removal
        // inside the handler would not drop their last reference.
        Director::getInstance()->mainLoop(0);  // only the tree holds the nodes now
        Input::drag({Vec2(1, 1), Vec2(3, 3)});
        EXPECT_EQ(journal, (std::vector<std::string>{"back began", "back moved", "back ended"}));
    }
}

TEST_F(InputTest, AClaimWhoseNodeLeftTheRunningSceneEndsAsACancel) {
    // A pushed scene takes both claimers out of the running scene, so both are cancelled even when
    // the finger is lifted normally. Taking off the strip alone leaves stays with its normal end.
    struct Case {
        const char* name;
        bool pushed;  // else the strip alone is taken off the scene
        bool lifted;  // else the platform cancels the touch
        std::vector<std::string> ends;
    } cases[] = {
        {"covered by a pushed scene, lifted", true, true, {"strip cancelled", "stays cancelled"}},
        {"covered by a pushed scene, cancelled", true, false, {"strip cancelled", "stays cancelled"}},
        {"taken off the scene, lifted", false, true, {"stays ended", "strip cancelled"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        dispatcher()->removeAllEventListeners();
        // The RefPtr keeps the strip alive while it is off the scene, so that it can be added
        // again below.
        RefPtr<Node> strip = child(scene, 0);
        listen(strip, "strip", true, false);
        listen(child(scene, 0), "stays", true, false);
        // Asked first because of z 1, but it declines, so it is missing from the expected ends.
        listen(child(scene, 1), "passes", false, false);
        Input::touchBegan(1, Vec2(5, 5));
        if (c.pushed) {
            Director::getInstance()->pushScene(Scene::create());
            // The pushed scene becomes the running one in this frame, before the touch ends.
            Director::getInstance()->mainLoop(0);
        } else {
            strip->removeFromParent();
        }
        // Drops the began entries. As this comes after the scene change, the expected cancels must
        // arrive with the lift or cancel below and not earlier.
        journal.clear();
        if (c.lifted)
            Input::touchEnded(1);
        else
            Input::touchCancelled(1);
        EXPECT_EQ(journal, c.ends);
        if (c.pushed) {
            Director::getInstance()->popScene();
            Director::getInstance()->mainLoop(0);
        } else {
            // Adding it at z 0 would make it the newest sibling and put it in front of stays,
            // which would break the order expected below. In the pushed cases it never moved and
            // is already the older of the two.
            scene->addChild(strip, -1);  // behind the others again
        }
        // Nothing of the first touch is left over.
        journal.clear();
        Input::touchBegan(2, Vec2(5, 5));
        Input::touchEnded(2);
        EXPECT_EQ(journal, (std::vector<std::string>{"passes began", "stays began", "strip began",
                                                     "stays ended", "strip ended"}));
    }
}

TEST_F(InputTest, TouchCarriesItsLocations) {
    std::vector<Vec2> seen;
    auto* l = listen(child(scene, 0), "n", true, false);
    l->onTouchEnded = [&](Touch* t, Event*) {
        // For the drag below, the end reports (50, 60) as the location, (30, 40) as the point
        // before it and (10, 20) as the start. The view location has y flipped: 1136 - 60 = 1076.
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getLocationInView()};
    };
    Input::drag({Vec2(10, 20), Vec2(30, 40), Vec2(50, 60)});
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(50, 60), Vec2(30, 40), Vec2(10, 20), Vec2(50, 1136 - 60)}));
    // Touch 9 never began, so the move is only logged.
    Input::touchMoved(9, Vec2(1, 1));
    EXPECT_TRUE(log.contains("Input::findTouch: touch 9 is not down"));
}

TEST_F(InputTest, OrderFollowsZOrderChangesAndListenersAddedDuringATouch) {
    Node* a = child(scene, 0);
    Node* a1 = child(a, 1);
    Node* b = child(scene, 0);
    listen(a, "a", false, false);
    listen(a1, "a1", false, false);
    listen(b, "b", false, false);
    struct Step {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // The steps build on one another. Raising a to z 1 carries a1 in front of b too; a1 at -1 then
    // falls behind a but stays ahead of b; and b, once a child of a at z 0, comes before a itself.
    const Step steps[] = {
        {"as added", [] {}, {"b began", "a1 began", "a began"}},
        {"parent raised", [&] { a->setLocalZOrder(1); }, {"a1 began", "a began", "b began"}},
        {"child sent behind its parent", [&] { a1->setLocalZOrder(-1); }, {"a began", "a1 began", "b began"}},
        {"sibling moved under another parent",
         [&] {
             // Removal drops the tree's reference, so the guard holds b until a has taken it.
             RefGuard keep(b);
             b->removeFromParent();
             a->addChild(b, 0);
         },
         {"b began", "a began", "a1 began"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        journal.clear();
        step.change();
        Input::touchBegan(0, Vec2(1, 1));
        Input::touchEnded(0);
        EXPECT_EQ(journal, step.expected);
    }

    // Added while a touch is being handled: asked from the next touch on, front-most first.
    journal.clear();
    // Z 5 puts this node in front of a, which an earlier step raised to 1.
    Node* front = child(scene, 5);
    auto* adder = listen(front, "adder", true, false);
    bool added = false;
    adder->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("adder began");
        // The flag limits this to the first touch; otherwise the second touch would add one more
        // listener.
        if (!added) listen(child(front, 1), "added", true, false);
        added = true;
        return true;
    };
    Input::touchBegan(0, Vec2(1, 1));
    Input::touchEnded(0);
    Input::touchBegan(0, Vec2(1, 1));
    Input::touchEnded(0);
    // In the first touch the new listener hears nothing. In the second it comes before adder
    // because its node is a child at z 1, and since neither swallows, both claim and both hear the
    // end.
    EXPECT_EQ(journal, (std::vector<std::string>{"adder began", "b began", "a began", "a1 began",
                                                 "adder ended", "added began", "adder began", "b began",
                                                 "a began", "a1 began", "added ended", "adder ended"}));
}

// A layer that journals "<name> <what>" for what its own handlers hear.
class JournalLayer : public Layer {
public:
    // The layer is returned autoreleased, so the caller owns no reference and has to add it to a
    // parent to keep it. The journal is borrowed and must outlive the layer.
    template <class T>
    static T* make(std::vector<std::string>* journal, const std::string& name) {
        auto* layer = new T();
        layer->init();
        layer->_journal = journal;
        layer->_name = name;
        layer->autorelease();
        return layer;
    }

protected:
    void note(const std::string& what) { _journal->push_back(_name + " " + what); }

    // Null until make() sets it, and note() uses it without a check.
    std::vector<std::string>* _journal = nullptr;
    std::string _name;
};

class KeyLayer : public JournalLayer {
public:
    void onKeyReleased(EventKeyboard::KeyCode code, Event*) override {
        // Journals the key as its number, so KEY_BACK on the front layer gives "front 6".
        note(std::to_string(static_cast<int>(code)));
    }
};

// Claims every touch through its own touch switch.
class TouchLayer : public JournalLayer {
public:
    bool onTouchBegan(Touch*, Event*) override {
        note("began");
        return true;
    }
    void onTouchEnded(Touch*, Event*) override { note("ended"); }
};

TEST_F(InputTest, LayerTouchSwitchSwallowsUnlessToldOtherwise) {
    TouchLayer* back = JournalLayer::make<TouchLayer>(&journal, "back");
    TouchLayer* front = JournalLayer::make<TouchLayer>(&journal, "front");
    scene->addChild(back);
    scene->addChild(front);
    back->setTouchEnabled(true);
    front->setTouchEnabled(true);
    // A single point makes a began and an ended with no move. Both layers have the same z, so
    // front is asked first as the later sibling, and its claim swallows the touch by default.
    Input::drag({Vec2(1, 1)});
    EXPECT_EQ(journal, (std::vector<std::string>{"front began", "front ended"}));

    journal.clear();
    // Takes effect on a layer whose touch is already enabled, without switching it off and on.
    front->setSwallowsTouches(false);
    Input::drag({Vec2(1, 1)});
    EXPECT_EQ(journal, (std::vector<std::string>{"front began", "back began", "front ended", "back ended"}));

    journal.clear();
    front->setTouchEnabled(false);
    Input::drag({Vec2(1, 1)});
    EXPECT_EQ(journal, (std::vector<std::string>{"back began", "back ended"}));
}

TEST_F(InputTest, EveryKeyListenerHearsTheKeyFrontMostFirst) {
    KeyLayer* back = JournalLayer::make<KeyLayer>(&journal, "back");
    KeyLayer* front = JournalLayer::make<KeyLayer>(&journal, "front");
    scene->addChild(back, 0);
    scene->addChild(front, 1);
    back->setKeypadEnabled(true);
    front->setKeypadEnabled(true);

    // A listener added during the dispatch misses that key.
    auto* adder = EventListenerKeyboard::create();
    adder->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) {
        journal.push_back("adder");
        auto* added = EventListenerKeyboard::create();
        added->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { journal.push_back("added"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(added, scene);
    };
    // The listener sits on the scene itself, so it comes after the layers, which are the scene's
    // children.
    dispatcher()->addEventListenerWithSceneGraphPriority(adder, scene);

    Input::keyReleased(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(journal, (std::vector<std::string>{"front 6", "back 6", "adder"}));
    journal.clear();
    front->setKeypadEnabled(false);
    // Front is switched off and silent. Adder runs again and adds a second listener, which misses
    // this key, so "added" appears once.
    Input::keyReleased(15);
    EXPECT_EQ(journal, (std::vector<std::string>{"back 15", "adder", "added"}));
}

}  // namespace
