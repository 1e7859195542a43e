/*
 * Test doubles that write the binding calls of a read into one shared journal, so a test can check
 * who was asked, for what and in which order. A common binder notes the calls and answers them; it
 * is mixed into a layer, which the loader here creates, and into an owner, which a test passes to
 * the read. The loader also fires a bound block at once, so the journal shows which target the
 * block was bound to. The journal lives as long as the program, so a test has to clear it before
 * relying on its contents.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "scenefile/LayerLoader.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnReader.h"
#include "scenefile/ScnSelectorResolver.h"

// Every binding call of a read, in the order the reader makes them.
inline std::vector<std::string>& bindingJournal() {
    // A static inside an inline function is one object for the whole program, so every source file
    // that includes this header writes to the same list.
    static std::vector<std::string> journal;
    return journal;
}

inline void note(const std::string& who, const std::string& what) { bindingJournal().push_back(who + " " + what); }

// Takes part in every binding interface and notes each call; resolves the names it is told to.
class ProbeBinder : public scenefile::ScnSelectorResolver,
                    public scenefile::ScnMemberVariableAssigner,
                    public scenefile::NodeLoaderListener {
public:
    explicit ProbeBinder(std::string who) : _who(std::move(who)) {}
    std::string resolves;  // the one handler name this target knows
    // When false, a custom property is still noted but is refused and not stored.
    bool takesCustomProperties = true;
    engine::ValueMap customProperties;
    // Left to the concrete classes because this one does not derive from engine::Ref, while the
    // selector must point to a member of a class that does.
    virtual scenefile::SEL_MenuHandler pressHandler() const = 0;

    // Notes the question before answering, so a lookup that finds nothing appears in the journal
    // too.
    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref*, const char* name) override {
        note(_who, std::string("menu ") + name);
        return resolves == name ? pressHandler() : nullptr;
    }
    // Never resolves anything: control lookups are noted, but no control callback gets bound to a
    // probe.
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref*, const char* name) override {
        note(_who, std::string("control ") + name);
        return nullptr;
    }
    // Reports the member as assigned without keeping the node.
    bool onAssignScnMemberVariable(engine::Ref*, const char* name, engine::Node*) override {
        note(_who, std::string("member ") + name);
        return true;
    }
    bool onAssignScnCustomProperty(engine::Ref*, const char* name, const engine::Value& value) override {
        note(_who, std::string("custom ") + name);
        if (takesCustomProperties) customProperties[name] = value;
        return takesCustomProperties;
    }
    void onNodeLoaded(engine::Node*, scenefile::NodeLoader*) override { note(_who, "loaded"); }
    void pressed(engine::Ref*) { note(_who, "pressed"); }

protected:
    std::string _who;
};

// A layer that binds like a screen read as a whole scene.
class ProbeLayer : public engine::Layer, public ProbeBinder {
public:
    static ProbeLayer* create(const std::string& who) {
        auto* l = new ProbeLayer(who);
        l->init();
        l->autorelease();
        return l;
    }
    explicit ProbeLayer(const std::string& who) : ProbeBinder(who) {}
    // Exists only so that a selector of this class can be formed; the work is in the shared
    // pressed().
    void onPress(engine::Ref* sender) { pressed(sender); }
    scenefile::SEL_MenuHandler pressHandler() const override { return scn_menu_selector(ProbeLayer::onPress); }
};

// The owner a screen hands to a read.
class ProbeOwner : public engine::Ref, public ProbeBinder {
public:
    ProbeOwner() : ProbeBinder("owner") {}
    void onPress(engine::Ref* sender) { pressed(sender); }
    scenefile::SEL_MenuHandler pressHandler() const override { return scn_menu_selector(ProbeOwner::onPress); }
};

// Gives its own name to the layers it creates, so notes from the loader and from its layers start
// with the same word.
class ProbeLoader : public scenefile::LayerLoader {
public:
    explicit ProbeLoader(std::string who) : _who(std::move(who)) {}
    static ProbeLoader* loader(const std::string& who) {
        auto* l = new ProbeLoader(who);
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createNode(engine::Node*, scenefile::ScnReader*) override { return ProbeLayer::create(_who); }
    void onHandlePropTypeBlock(engine::Node*, engine::Node*, const char* name, scenefile::BlockData* block,
                               scenefile::ScnReader*) override {
        note(_who, std::string("block ") + name + (block ? " bound" : " none"));
        // Calls the handler through the block's target. With the owner as target, "owner pressed"
        // follows the "bound" note. The sender may be null because pressed() ignores it.
        if (block) (block->target->*(block->selMenuHandler))(nullptr);
    }

private:
    std::string _who;
};
