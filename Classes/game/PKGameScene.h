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
class PKPopUpBase;
class RVGBaseGamePlay;

// Base of the three in-game scenes: the stage intro, the heads-up counters, the reacting
// character, the stage state every kind polls, the end of the stage, the move to the next stage,
// the pause, settings and back keys, the accelerators, the music and the banner.
class PKGameScene : public RVBaseScene {
public:
    // Where the stage stands. The clock, the board, the accelerators and the keys all go by it:
    // before its intro is through nothing runs; stopped under an overlay the scene opened (pause,
    // settings, an exchange) the board stands still until that overlay is gone; once ended no
    // drag nor accelerator counts.
    enum class StageState { NotStarted, Playing, Stopped, Ended };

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
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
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

    // The stage is decided (by the controller, whose end the scene shows on its next frame, or by
    // the scene's own end): no drag nor accelerator counts from here on.
    void onStageDecided();
    // Back to level selection. Every way out of the stage goes through here, and only the first
    // acts.
    void leaveStage();
    // A pop-up over the scene closed on this key press: the scene does not act on it again.
    void keyPressTakenAbove(engine::Event* event) { takenKeyPress = event; }

    // The scene has ended the stage: its end test no longer runs.
    bool isFinished() const { return finished; }
    // Play is under way: started and not stopped; it stays so once the stage has ended.
    bool isRunning() const { return stageState == StageState::Playing || stageState == StageState::Ended; }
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

    // Replay and solve act now: play runs and the board is not waiting for its continuation.
    bool acceleratorActs() const;

    // The names every kind's scene file may bind: the shared members and the six buttons.
    // Answers whether the name was one of the shared members.
    bool assignSharedMember(const char* name, engine::Node* node);
    scenefile::SEL_ControlHandler resolveSharedButton(engine::Ref* target, const char* name);

    bool finished = false;
    StageState stageState = StageState::NotStarted;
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
    // Takes one accelerator; a refused take is logged and shown, and answers false.
    bool takeAccelerator(const char* itemId);
    // Replay and solve stay off for a few seconds after the stage starts and after each use.
    void blockAccelerators();
    PKPopUpBase* openExchange(const char* sceneFile);
    // Play stops under the overlay: the board takes no touch and stands still.
    void stopPlay(engine::Node* overlay);
    // No overlay stops play any more: the board takes touches and goes on.
    void releaseBoard();
    // The overlay that stopped play is still shown.
    bool stopperShown() const;
    // False, with a log line, once the stage is being left.
    bool beginLeaving();

    // The overlay the scene opened to stop play; it closes itself.
    engine::WeakRef<engine::Node> stopper;
    // The last key press a pop-up over the scene closed on.
    engine::WeakRef<engine::Event> takenKeyPress;
    bool leaving = false;
};
