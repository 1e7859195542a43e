/*
 * Puts a board into a running scene and drives it the way a player would, through touches and
 * frame ticks. selectStage writes the stage as two XML files under the writable path and has the
 * model read them, so a board created afterwards finds that stage. SetUp has to come first,
 * because it installs the search paths and the view that the rest relies on. What the board did is
 * read back from the audio journal and from the lit state of its steps.
 */
#include "gameplay/BoardTest.h"

#include <cstdlib>
#include <sstream>

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "3_Gameplay_New/RVGStep.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/Input.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "model/PKModelGameController.h"

namespace {

// Names go in unescaped, so they must not contain & or <. An empty list still gives a well-formed
// empty array, which is how a stage without images is written.
std::string stringArray(const std::vector<std::string>& names) {
    std::string xml = "<array>";
    for (const auto& name : names) xml += "<string>" + name + "</string>";
    return xml + "</array>";
}

std::string intKey(const char* key, int value) {
    return std::string("<key>") + key + "</key><integer>" + std::to_string(value) + "</integer>";
}

std::string stringKey(const char* key, const std::string& value) {
    return std::string("<key>") + key + "</key><string>" + value + "</string>";
}

// Pools are named by path size; this one is used by no sample stage.
const int kTestPathSize = 9;

}  // namespace

PKPath makePath(std::vector<int> steps) {
    PKPath path;
    // The count is read before the move, which leaves steps in an unspecified state.
    path.setNumberOfSteps(static_cast<int>(steps.size()));
    path.setSteps(std::move(steps));
    return path;
}

void BoardTest::SetUp() {
    EngineTest::SetUp();
    // The fixed seed makes the 48-bit random functions repeat the same draws from run to run.
    srand48(7);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(VUDI_PACKAGE_DIR);
    files->setWritablePath(writablePath());
    // The written pools directory stands ahead of the package directories, so the test's own pool
    // is looked for there first.
    files->setSearchPaths(
        {writablePath() + "pools/", "Published-Mobile/resources-phonehd", "Published-Mobile"});
    // Same height as the host layer's content size below.
    setWindowHeight(1136);

    scene = engine::Scene::create();
    host = engine::Layer::create();
    host->setContentSize(engine::Size(640, 1136));
    scene->addChild(host);
    engine::Director::getInstance()->runWithScene(scene);
    frames(1);
}

// Mirrors SetUp: the scene goes and a frame passes while the base fixture is still set up.
void BoardTest::TearDown() {
    engine::Director::getInstance()->popToSceneStackLevel(0);
    frames(1);
    EngineTest::TearDown();
}

// Window and design resolution have the same size, so one design point is one window point and
// touches need no scaling.
void BoardTest::setWindowHeight(float height) {
    engine::GLView* view = engine::GLView::createWithRect("boards", engine::Rect(0, 0, 640, height));
    view->setDesignResolutionSize(640, height, engine::ResolutionPolicy::EXACT_FIT);
    engine::Director::getInstance()->setOpenGLView(view);
}

void BoardTest::selectStage(const StageSetup& stage) {
    std::ostringstream pool;
    pool << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PATTERNS>";
    for (const auto& path : stage.pool) {
        pool << "<PATTERN><ID>t</ID><STEPS>";
        // A comma precedes each number but the first: {12, 13, 14} is written as 12,13,14.
        for (size_t i = 0; i < path.size(); ++i) pool << (i ? "," : "") << path[i];
        pool << "</STEPS></PATTERN>";
    }
    pool << "</PATTERNS>";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(writablePath() + "pools/path_pools");
    // The size in the file name must equal the path_size in the phase below. It need not match the
    // real length of the paths: the default pool holds one of three cells.
    files->writeStringToFile(
        pool.str(), writablePath() + "pools/path_pools/" + std::to_string(kTestPathSize) + "_steps_pool.xml");

    std::string phase =
        "<dict>" + intKey("type", stage.type) + intKey("n_paths", stage.pathCount) +
        intKey("path_size", kTestPathSize) + intKey("bonus_duration", stage.bonusDuration) +
        intKey("n_bonus", stage.bonusCount) + intKey("memory_lives", stage.memoryLives) + intKey("ordinal", 0) +
        intKey("time_limit", stage.timeLimit) + stringKey("res_step_normal", "game/step_normal.png") +
        stringKey("res_step_over", "game/step_over.png") + stringKey("res_step_start", stage.stepStart) +
        stringKey("res_step_end", stage.stepEnd) + "<key>res_objects</key>" + stringArray(stage.objects) +
        "<key>res_objects_bad</key>" + stringArray(stage.hazards) + "<key>res_coin</key>" +
        stringArray({"game/coin_1.png", "game/coin_2.png", "game/coin_3.png"}) + "</dict>";
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist "
        "version=\"1.0\"><dict><key>levels</key><array><dict>" +
        intKey("ordinal", 0) + "<key>phases</key><array>" + phase + "</array></dict></array></dict></plist>";
    files->writeStringToFile(plist, writablePath() + "game_configuration.plist");

    // Both files must be written by now, because the model loads them here. Level and phase are
    // selected as 1 although their ordinals in the file are 0.
    PKModelGameController* model = PKModelGameController::getInstance();
    model->initialize();
    model->setSelectedLevel(1);
    model->setSelectedPhase(1);
}

void BoardTest::show(RVGBaseGamePlay* board) {
    board->setPosition(engine::Vec2::ZERO);
    host->addChild(board);
    frames(1);
    // Empties the journal, so a test's first call to takeStepSounds does not see sounds from the
    // board's entry.
    takeStepSounds();
}

void BoardTest::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(dt);
}

engine::Vec2 BoardTest::cellPoint(RVGBaseGamePlay* board, int step) const {
    return board->convertToWorldSpace(board->calculatePositionForStepNumber(step));
}

void BoardTest::dragCells(RVGBaseGamePlay* board, const std::vector<int>& steps) {
    // The finger goes down on the first cell and moves onto it, which traces it.
    std::vector<engine::Vec2> points;
    // {12, 13, 14} becomes the points 12, 12, 13, 14. An empty path gives no points, and front()
    // is not called on it.
    if (!steps.empty()) points.push_back(cellPoint(board, steps.front()));
    for (int step : steps) points.push_back(cellPoint(board, step));
    engine::Input::drag(points, 0, 1.0f / 60);
}

// No move is sent between down and up, unlike a drag over a single cell.
void BoardTest::tap(const engine::Vec2& point) {
    engine::Input::touchBegan(0, point);
    frames(1);
    engine::Input::touchEnded(0, point);
    frames(1);
}

// The cell in downOn is not moved onto unless moves names it too, so empty moves make a bare
// touch.
void BoardTest::cancelDrag(RVGBaseGamePlay* board, int downOn, const std::vector<int>& moves) {
    engine::Input::touchBegan(0, cellPoint(board, downOn));
    for (int step : moves) engine::Input::touchMoved(0, cellPoint(board, step));
    frames(1);
    engine::Input::touchCancelled(0);
    frames(1);
}

std::vector<int> BoardTest::takeStepSounds() {
    const std::string prefix = "playEffect audio/steps/";
    std::vector<int> numbers;
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    for (const std::string& line : audio->getJournal())
        if (line.compare(0, prefix.size(), prefix) == 0)
            numbers.push_back(std::atoi(line.c_str() + prefix.size()));
    // Other journal entries are dropped as well, so the next call starts from nothing.
    audio->clearJournal();
    return numbers;
}

std::vector<int> BoardTest::litSteps(RVGBaseGamePlay* board) {
    std::vector<int> lit;
    for (RVGStep* step : board->getSteps())
        if (step->getIsActive()) lit.push_back(step->getStepNumber());
    return lit;
}
