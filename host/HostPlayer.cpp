/*
 * Turns a list of steps into touch and key events for the running game. Each afterFrame call first
 * sends one queued event if there is one; only with an empty queue does it look at the scene for
 * the current step. A step either checks a condition or queues events and counts as done at once,
 * so the effect of a tap is seen only by a later step. A step that is not done is tried again on
 * every call until its timeout passes, and then the player stays stuck.
 */
#include "HostPlayer.h"

#include "HostTrace.h"
#include "PlayerBoard.h"
#include "PlayerScene.h"
#include "engine/base/Director.h"
#include "engine/events/Input.h"
#include "engine/scene/Scene.h"
#include "game/PKGameController.h"
#include "game/PKGameScene.h"
#include "game/PKGlobalController.h"
#include "model/PKModelGameController.h"

namespace {

using Kind = PlayerStep::Kind;
using KeyCode = engine::EventKeyboard::KeyCode;

// Began, moved and ended must carry the same id for the engine to take them as one touch.
constexpr int kFinger = 0;

struct KeyName {
    const char* name;
    KeyCode code;
};
// The only key names playKey knows; a step with another name is never done and runs into its
// timeout.
constexpr KeyName kKeys[] = {{"back", KeyCode::KEY_BACK}, {"menu", KeyCode::KEY_MENU}};

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

// The game scene class of the chosen stage's kind.
const char* gameScreenName() {
    // The result is both compared with the screen's name and printed in the stuck line.
    switch (PKModelGameController::getInstance()->getSelectedPhase().getPhaseType()) {
        case PHASE_TYPE_COMPLETE:
        case PHASE_TYPE_COMPLETE_WITH_TIME:
            return "PKGamePatternScene";
        case PHASE_TYPE_COLLECT:
            return "PKGameChefScene";
        case PHASE_TYPE_REPEAT:
            return "PKGameMemoryScene";
        default:
            return "a game scene";
    }
}

// The stage's controller has ended it; its scene sees that on a later frame, and a drag made
// meanwhile would go unpaid.
bool controllerEndedStage() {
    // The cast gives null when there is no controller or it is of another type, and the stage then
    // counts as not ended.
    auto* controller =
        dynamic_cast<PKGameController*>(PKGlobalController::getInstance()->getCurrentGameController());
    return controller && controller->isGameFinished();
}

bool hasOverlay(const std::string& name) {
    for (engine::Node* node : PlayerScene::overlays(PlayerScene::screen(running())))
        if (PlayerScene::overlayName(node) == name) return true;
    return false;
}

}  // namespace

// Both arguments are kept as references, so the road and the trace must outlive the player; a
// temporary road would dangle.
HostPlayer::HostPlayer(const std::vector<PlayerStep>& road, HostTrace& trace) : _road(road), _trace(trace) {}

HostPlayer::Status HostPlayer::afterFrame(double now) {
    _now = now;
    if (_stuck) return Status::Stuck;
    // A frame that sends an event does not look at the road. A tap found in frame 10 goes down in
    // frame 11 and up in frame 12, and the next step is first tried in frame 13.
    if (!_events.empty()) {
        auto event = std::move(_events.front());
        _events.pop_front();
        event();
        return Status::Playing;
    }
    // Steps that already hold pass within a single call; the loop stops as soon as one queues
    // events, so these go out before the next step is judged.
    while (_next < _road.size() && _events.empty()) {
        if (!play(_road[_next])) {
            // The wait runs from the moment the previous step was done, including the frames its
            // events took. With a timeout of 90 and a start at 12 s, the player is stuck on the
            // first try after 102 s.
            if (_now - _stepStarted <= _road[_next].timeout) return Status::Playing;
            _stuck = true;
            return Status::Stuck;
        }
        ++_next;
        _stepStarted = _now;
    }
    // Events queued by the last step still have to go out, so Done comes only once the queue is
    // empty too.
    return _next < _road.size() || !_events.empty() ? Status::Playing : Status::Done;
}

std::string HostPlayer::stuckLine() const {
    std::string what = _next < _road.size() ? waitingFor(_road[_next]) : "nothing";
    return "stuck on " + PlayerScene::screenName(running()) + ": waiting for " + what;
}

bool HostPlayer::play(const PlayerStep& step) {
    switch (step.kind) {
        case Kind::Screen:
            return playScreen(step.what);
        case Kind::GameScreen:
            return playScreen(gameScreenName());
        case Kind::Overlay:
            return playOverlay(step.what, true);
        case Kind::OverlayGone:
            return playOverlay(step.what, false);
        case Kind::Tap:
            return playTap(step.what, false);
        case Kind::TapImage:
            return playTap(step.what, true);
        case Kind::Key:
            return playKey(step.what);
        case Kind::Drag:
            return playDrag(step.right);
        case Kind::PlayBoard:
            return playBoard();
        case Kind::Ended:
            return engine::Director::getInstance()->hasEnded();
    }
    return false;
}

std::string HostPlayer::waitingFor(const PlayerStep& step) const {
    switch (step.kind) {
        case Kind::Screen:
            return step.what;
        case Kind::GameScreen:
            return gameScreenName();
        case Kind::Overlay:
            return "the overlay " + step.what;
        case Kind::OverlayGone:
            return "the overlay " + step.what + " to go";
        case Kind::Tap:
        case Kind::TapImage:
            return "the button " + step.what;
        case Kind::Key:
            return "the key " + step.what;
        case Kind::Drag:
            return "the board to take a drag";
        case Kind::PlayBoard:
            return "the stage's end";
        case Kind::Ended:
            return "the game's end";
    }
    return "nothing";
}

bool HostPlayer::playScreen(const std::string& name) { return PlayerScene::screenName(running()) == name; }

// An overlay that never appeared also counts as gone, so the road has to wait for it to show
// first.
bool HostPlayer::playOverlay(const std::string& name, bool shown) { return hasOverlay(name) == shown; }

bool HostPlayer::playTap(const std::string& name, bool byImage) {
    engine::Vec2 centre;
    engine::Node* button = byImage ? PlayerScene::findImageButton(running(), name, &centre)
                                   : PlayerScene::findButton(running(), name, &centre);
    // Not an error: the step is tried again next frame, which is how a tap waits for its button to
    // appear.
    if (!button) return false;
    _trace.line("player", "tap " + name);
    // The centre is captured by value because the event runs in a later frame, after this call has
    // returned.
    _events.push_back([centre] { engine::Input::touchBegan(kFinger, centre); });
    _events.push_back([centre] { engine::Input::touchEnded(kFinger, centre); });
    return true;
}

bool HostPlayer::playKey(const std::string& name) {
    for (const KeyName& key : kKeys) {
        if (name != key.name) continue;
        _trace.line("player", "key " + name);
        KeyCode code = key.code;
        _events.push_back([code] { engine::Input::keyPressed(code); });
        _events.push_back([code] { engine::Input::keyReleased(code); });
        return true;
    }
    return false;
}

bool HostPlayer::playDrag(bool right) {
    RVGBaseGamePlay* board = PlayerBoard::find(running());
    // False with nothing queued means there is no drag to make yet, and the caller may simply ask
    // again.
    if (!board || !PlayerBoard::awaitsDrag(board)) return false;
    PlayerBoard::Drag drag = PlayerBoard::plan(board, right);
    if (drag.cells.empty()) return false;
    _trace.line("player",
                "drag " + std::to_string(drag.cells.size()) + " cells " + (drag.right ? "right" : "wrong"));
    queueDrag(PlayerBoard::points(board, drag.cells));
    return true;
}

// Done once the stage has ended; until then every drag the board asks for is traced right. The game
// scene's own flag is read: a replay clears it, while the global one stays set from the lost run.
bool HostPlayer::playBoard() {
    auto* game = dynamic_cast<PKGameScene*>(PlayerScene::screen(running()));
    if (!game) return false;
    if (game->isFinished() || controllerEndedStage()) return true;
    // The result is dropped on purpose, since a drag does not finish this step. Its events go out
    // first, then the step is tried again, until one of the flags above is set.
    playDrag(true);
    return false;
}

void HostPlayer::queueDrag(const std::vector<engine::Vec2>& points) {
    if (points.empty()) return;
    // The board traces a cell when the finger moves onto it, the first one included.
    _events.push_back([p = points.front()] { engine::Input::touchBegan(kFinger, p); });
    for (const engine::Vec2& point : points)
        _events.push_back([point] { engine::Input::touchMoved(kFinger, point); });
    _events.push_back([p = points.back()] { engine::Input::touchEnded(kFinger, p); });
}
