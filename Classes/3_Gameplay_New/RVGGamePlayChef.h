#pragma once

#include <functional>
#include <string>
#include <vector>

#include "3_Gameplay_New/RVGBaseGamePlay.h"

namespace engine {
class Sprite;
}

// What the cooking board reports to its controller; unset callbacks are skipped.
struct RVGGamePlayChefListener {
    std::function<void()> onPatternFailed;
    // (bonus taken, hazard taken, bonus cell; 0 for a solve)
    std::function<void(bool, bool, int)> onPatternCompleted;
    std::function<void()> onHazardTaken;
};

// Cooking board: link the two end cells through the bonus before its countdown runs out,
// avoiding the hazard.
class RVGGamePlayChef : public RVGBaseGamePlay {
public:
    static RVGGamePlayChef* create(engine::Node* host, const engine::Color4B& color);
    static RVGGamePlayChef* create(int n, engine::Node* host, const engine::Color4B& color);

    ~RVGGamePlayChef() override;

    virtual void resetSteps();
    virtual bool init(int n, engine::Node* host, const engine::Color4B& color);
    using RVGBaseGamePlay::init;

    void setGameListener(RVGGamePlayChefListener listener);
    void setupNewVudidizer();
    void solveCurrentPattern();
    void resetGamePlay();
    int getRandomStepNumber() const;
    void highlightStep(int stepNumber);
    void attachHazardAndBonus();

    void update(float dt) override;

    int getStartStep() const { return _startStep; }
    int getEndStep() const { return _endStep; }
    int getHazardStep() const { return _hazardStep; }
    int getBonusStep() const { return _bonusStep; }
    engine::Sprite* getBonusImage() const { return _bonusImage; }
    engine::Sprite* getHazardImage() const { return _hazardImage; }
    engine::Sprite* getStartMarker() const { return _startMarker; }
    engine::Sprite* getEndMarker() const { return _endMarker; }

private:
    bool onBoardTouchBegan(engine::Touch* touch);
    void onBoardTouchMoved(engine::Touch* touch);
    void onBoardTouchEnded(engine::Touch* touch);
    // The system took the touch away: the drag is dropped, neither judged nor reported.
    void onBoardTouchCancelled(engine::Touch* touch);
    // Back to what the drag found: end cells lit, the bonus cell as earlier drags left it.
    void dropDrag() override;
    bool isEndStep(int stepNumber) const { return stepNumber == _startStep || stepNumber == _endStep; }
    void removeImage(engine::Sprite*& image);
    engine::Sprite* makeMarker(const std::string& name, int stepNumber);
    // The image at index (wrapping) of the list, over the cell; none for an empty list.
    engine::Sprite* placeObject(const std::vector<std::string>& images, int index, int stepNumber,
                                const char* kind);

    float _countdown = 0;
    int _startStep = 0;
    int _endStep = 0;
    int _hazardStep = 0;
    int _bonusStep = 0;
    RVGGamePlayChefListener _listener;
    bool _fullReset = false;
    bool _complete = false;
    int _objectIndex = 0;
    engine::Sprite* _bonusImage = nullptr;
    engine::Sprite* _hazardImage = nullptr;
    int _bonusesByDrag = 0;
    engine::Sprite* _startMarker = nullptr;
    engine::Sprite* _endMarker = nullptr;
    // The current drag lit the bonus cell itself, so dropping the drag darkens it again.
    bool _bonusLitByDrag = false;
};
