#pragma once

#include <string>

#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "framework/RVBaseScene.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnReader.h"
#include "scenefile/ScnSelectorResolver.h"

// The modal overlay of one scene file, with an optional skeletal animation over it, whose
// buttons move the stage flow on: next stage, end of level, replay, home, the coin exchanges,
// the share dialog and the movie library. Held by its parent alone.
class PKPopUpBase;

class PKAnimationScreen : public RVBaseScene,
                          public scenefile::ScnSelectorResolver,
                          public scenefile::ScnMemberVariableAssigner,
                          public scenefile::NodeLoaderListener {
public:
    static constexpr int kSceneFileZOrder = 10;
    static constexpr int kArmatureZOrder = 100;
    static constexpr int kExchangeZOrder = 101;

    // "" for the animation file or the armature name means no animation.
    static PKAnimationScreen* create(const char* sceneFile, const char* animationFile,
                                     const char* armatureName);

    bool init(const char* sceneFile, const char* animationFile, const char* armatureName);
    void initParams() override;
    bool isFinished() const { return finished; }
    void setAnimationPosition(const engine::Vec2& position);
    void setAnimationScale(float scale);
    void skipAvaiable(float delay);

    void animationFinished(engine::Ref* sender, unsigned int controlEvent);
    void btnReplayCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnShareCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnHomeCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnTimeBuyCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnSolveBuyCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnEndLevelNext(engine::Ref* sender, unsigned int controlEvent);
    void btnGoToLibrary(engine::Ref* sender, unsigned int controlEvent);

    // The layer's own touch handlers; no screen enables them.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

    engine::Armature* getArmature() const { return armature; }
    // The scene file it shows, as it was given.
    const std::string& getSceneFile() const { return sceneFile; }
    engine::Node* getLabelStageScoreNode() const { return _labelStageScoreNode; }
    engine::Node* getLabelTotalCoinsNode() const { return _labelTotalCoinsNode; }

private:
    void addArmature(const char* animationFile, const char* armatureName);
    void addExchange(const char* sceneFile);
    void moveFlowOn();

    engine::RefPtr<engine::Node> _labelStageScoreNode;
    engine::RefPtr<engine::Node> _labelTotalCoinsNode;
    bool finished = false;
    bool skip = false;
    std::string sceneFile;
    engine::RefPtr<scenefile::ScnReader> reader;
    engine::RefPtr<engine::Armature> armature;
    // What the overlay opened and is still open: one at a time, however many fingers press.
    engine::WeakRef<PKPopUpBase> exchange;
    engine::WeakRef<engine::Scene> library;
};
