/*
 * Declares a modal overlay that is configured by its scene file. create hands the file name to
 * init, whose read calls back through the resolver and assigner interfaces to connect buttons and
 * nodes. A node the file does not name stays null, so its getter can answer null. The button
 * handlers work on the store, and a finished exchange redraws the coin number.
 */
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/ui/Control.h"
#include "framework/RVBaseScene.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnReader.h"
#include "scenefile/ScnSelectorResolver.h"

// A reference is all this header needs; the definition sits beside the exchange table.
struct PKExchange;

// The one modal pop-up: laid out from the scene file it is made with, whose button and member
// names decide what it does (close, level unlock, coin-for-accelerator exchanges). It swallows
// every touch and takes the back key; it is held by its parent alone.
class PKPopUpBase : public RVBaseScene,
                    public scenefile::ScnSelectorResolver,
                    public scenefile::ScnMemberVariableAssigner,
                    public scenefile::NodeLoaderListener {
public:
    static constexpr int kSceneFileZOrder = 10;
    // On a scale of 0 to 255, so a disabled unlock button stays faintly visible.
    static constexpr uint8_t kDisabledOpacity = 80;

    static PKPopUpBase* create(const char* sceneFile);

    // Reads the scene file, so the nodes it names are bound by the time this returns.
    bool init(const char* sceneFile);
    bool setupViews() override;
    void onBackButtonReleased(engine::Ref* sender) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // Replaces the coin number with the current store balance; without a bound _labelCurrentPK it
    // logs and returns.
    void updateCurrentPK();
    // Works one way: it can disable the button, but does not enable it again when the balance
    // grows.
    void disableUnlockButtonIfNecessary();

    void btnBackCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnUnlockLevel(engine::Ref* sender, unsigned int controlEvent);
    void btnExchange1TimeCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnExchange5TimeCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnExchange10TimeCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnExchange15TimeCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnExchange1Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnExchange15Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnExchange30Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnExchange50Callback(engine::Ref* sender, unsigned int controlEvent);

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

    // The scene file it shows, as it was given.
    const std::string& getSceneFile() const { return sceneFile; }
    engine::Control* getUnlockLevelButton() const { return _unlockLevelBtn; }
    engine::Node* getLabelCurrentPK() const { return _labelCurrentPK; }
    engine::Label* getLabelCompletePreviousLevel() const { return _labelCompletePreviousLevel; }
    engine::Label* getLabelUnlockLevel() const { return _labelUnlockLevel; }

private:
    // Swaps row.price coins for row.count items in a single store call.
    void exchange(const PKExchange& row);
    void bindUnlockButton(engine::Node* node);
    // The label's text must still hold its placeholders when this runs.
    void bindCompletePreviousLevel(engine::Node* node);
    void bindUnlockLevel(engine::Node* node);

    std::string sceneFile;
    engine::RefPtr<scenefile::ScnReader> reader;
    // The four bound nodes are held by strong references, so they stay valid here even after
    // leaving the tree.
    engine::RefPtr<engine::Control> _unlockLevelBtn;
    engine::RefPtr<engine::Node> _labelCurrentPK;
    engine::RefPtr<engine::Label> _labelCompletePreviousLevel;
    engine::RefPtr<engine::Label> _labelUnlockLevel;
};
