#pragma once

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "framework/RVBaseScene.h"
#include "scenefile/ScnSelectorResolver.h"

namespace scenefile {
class NodeLoader;
}

class PKPhaseScene;
class RVGBaseGamePlay;

// Base of the three in-game scenes: the stage intro, the heads-up counters, the reacting
// character, the running and finished flags every kind polls, the end of the stage, the move to
// the next stage, the pause, settings and back keys, the accelerators, the music and the banner.
class PKGameScene : public RVBaseScene {
public:
    static constexpr int kOverlayZOrder = 5;
    static constexpr int kCharacterZOrder = 4;
    static constexpr int kBoardZOrder = 1;
    static constexpr int kExchangeZOrder = 100;
    static constexpr float kStageEndDelay = 1.0f;
    static constexpr float kAcceleratorBlock = 1.5f;
    static constexpr int kMusicTracks = 5;
    // Action tags of the character's three animations.
    static constexpr int kNormalTag = 0;
    static constexpr int kGoodTag = 1;
    static constexpr int kBadTag = 2;

    // Where every kind places its board in the visible area.
    static engine::Vec2 boardPosition(const engine::Size& boardSize);

    ~PKGameScene() override;

    bool init() override;
    void initParams() override;
    bool setupViews() override;
    void onBackButtonReleased(engine::Ref* sender) override;
    void onMenuButtonReleased(engine::Ref* sender) override;
    void popupDismissed() override;
    void onEnter() override;
    void onExit() override;
    // Every kind polls its controller here.
    void update(float dt) override = 0;

    // Advances the kind's stage controller by the frame time.
    virtual void updateController(float dt) = 0;
    virtual void resumeGame();
    virtual void resetStats();
    virtual void resetGame();
    virtual void playAgain();
    virtual void gameFinished(bool won);
    virtual void gotoNextPhase();
    // Called by the stage controller once a path was completed and paid.
    virtual void patternCompleted() = 0;
    // Called by the stage controller after a failed path.
    virtual void patternFailed() = 0;
    virtual void animFinished(float elapsed);
    virtual void btnReplayCallback(engine::Ref* sender, unsigned int controlEvent);
    virtual void btnExtraTimeCallback(engine::Ref* sender, unsigned int controlEvent);
    virtual void btnSolveCallback(engine::Ref* sender, unsigned int controlEvent);

    void buildAndSetLabels();
    void fireEndStagePopup(float elapsed);
    void fireStageFailedPopup(float elapsed);
    void allowSolveAcceleratorAfter3Seconds(float elapsed);
    void btnPauseCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnSettingsCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnCloseCallback(engine::Ref* sender, unsigned int controlEvent);
    // The end of a level: the level-clear animation, then the bonus video and level selection.
    void fireEndLevelAnimation(engine::Ref* sender, unsigned int controlEvent);
    void gotoEndLevel(engine::Ref* sender, unsigned int controlEvent);
    void setItemLabels() {}

    bool isFinished() const { return finished; }
    bool isRunning() const { return running; }
    bool areAcceleratorsAllowed() const { return acceleratorsAllowed; }
    PKPhaseScene* getStageOverlay() const { return stageOverlay.get(); }
    RVGBaseGamePlay* getBoard() const { return board; }
    engine::Sprite* getCharacter() const { return character; }
    engine::Action* getNormalAnimation() const { return normalAnimation; }
    engine::Action* getGoodAnimation() const { return goodAnimation; }
    engine::Action* getBadAnimation() const { return badAnimation; }
    engine::Node* getLabelExtraTimeNode() const { return _labelExtraTimeNode; }
    engine::Node* getLabelSolveNode() const { return _labelSolveNode; }
    engine::Node* getLabelCoinsNode() const { return _labelCoinsNode; }
    engine::Node* getContainerWidget() const { return _containerWidget; }
    engine::Sprite* getStageBackground() const { return _stageBackground; }
    engine::Sprite* getStageIndicator() const { return _stageIndicator; }
    engine::Sprite* getSpriteMultiplier2() const { return _spriteMultiplier2; }
    engine::Sprite* getSpriteMultiplier3() const { return _spriteMultiplier3; }

protected:
    // Registers the kind's loader under its class name and reads its scene file with no owner;
    // null, with a log line, when the file cannot be read.
    static engine::Scene* readKindScene(const char* className, scenefile::NodeLoader* loader);

    // Whether the stage has a clock that extra time can add to.
    virtual bool hasClock() const { return false; }

    // The board the kind's controller built, placed and added.
    void placeBoard(RVGBaseGamePlay* built);
    // The badges of the kind's current multiplier.
    void updateMultiplierSprite(int multiplier);
    // The character's reaction: the good or bad animation, then back to the normal loop.
    void playGoodAnimation();
    void playBadAnimation();

    // The names every kind's scene file may bind: the shared members and the six buttons.
    // Answers whether the name was one of the shared members.
    bool assignSharedMember(const char* name, engine::Node* node);
    scenefile::SEL_ControlHandler resolveSharedButton(engine::Ref* target, const char* name);

    bool finished = false;
    bool running = false;
    bool acceleratorsAllowed = true;
    engine::WeakRef<PKPhaseScene> stageOverlay;  // a child; it may remove itself
    RVGBaseGamePlay* board = nullptr;            // a child
    std::vector<std::string> goodImages;
    std::vector<std::string> badImages;
    std::vector<std::string> normalImages;
    engine::RefPtr<engine::Sprite> character;
    engine::RefPtr<engine::Action> normalAnimation;
    engine::RefPtr<engine::Action> goodAnimation;
    engine::RefPtr<engine::Action> badAnimation;
    engine::RefPtr<engine::Node> _labelExtraTimeNode;
    engine::RefPtr<engine::Node> _labelSolveNode;
    engine::RefPtr<engine::Node> _labelCoinsNode;
    engine::RefPtr<engine::Node> _containerWidget;
    engine::RefPtr<engine::Sprite> _stageBackground;
    engine::RefPtr<engine::Sprite> _stageIndicator;
    engine::RefPtr<engine::Sprite> _spriteMultiplier2;
    engine::RefPtr<engine::Sprite> _spriteMultiplier3;

private:
    void buildCharacter();
    // One pass of `passTime` s over the images, each shown for an equal share; null, with a log
    // line, for no images.
    engine::ActionInterval* buildAnimation(const std::vector<std::string>& images, float passTime,
                                           const char* kind);
    void playReaction(engine::Action* animation);
    // The pop of the scene stack that leaves the stage; once only.
    void leaveStage();
    // Takes one accelerator; a refused take is logged and shown, and answers false.
    bool takeAccelerator(const char* itemId);
    // Replay and solve stay off for a few seconds after the stage starts and after each use.
    void blockAccelerators();
    void openExchange(const char* sceneFile);

    // The frame of the last back press handled, and of the last resume from an overlay: one
    // press that reaches the scene twice (through an overlay and on its own) acts once.
    unsigned int backHandledFrame = ~0u;
    unsigned int resumedFrame = ~0u;
    bool leaving = false;
};
