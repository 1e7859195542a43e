#include "model/PKModelGameController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/ResetHooks.h"
#include "model/PKGameDynamics.h"
#include "model/PKPlistToModelConverter.h"

namespace {

bool initialized = false;

void assertInRange(const char* what, int number, size_t count) {
    std::string message =
        std::string(what) + " " + std::to_string(number) + " is not between 1 and " + std::to_string(count);
    ENGINE_ASSERT(false, message.c_str());
}

bool inRange(int number, size_t count) { return number >= 1 && static_cast<size_t>(number) <= count; }

}  // namespace

PKModelGameController* PKModelGameController::getInstance() {
    static PKModelGameController instance;
    if (!initialized) {
        engine::addResetHook("PKModelGameController", [] { instance.resetForTests(); });
        instance.initialize();
        initialized = true;
    }
    return &instance;
}

void PKModelGameController::resetForTests() {
    _levels.clear();
    _accelerators.clear();
    _selectedLevel = 0;
    _selectedPhase = 0;
    initialized = false;
}

void PKModelGameController::initialize() {
    engine::log("Initializing dynamics...");
    engine::ValueMap root = PKGameDynamics::getInstance()->loadDynamics();

    auto levels = root.find("levels");
    if (levels != root.end() && levels->second.getType() == engine::Value::Type::VECTOR) {
        _levels = PKPlistToModelConverter::parseLevels(levels->second.asValueVector());
    } else {
        engine::log("File MAP does not find 'levels'");
    }
    auto accelerators = root.find("accelerators");
    if (accelerators != root.end() && accelerators->second.getType() == engine::Value::Type::VECTOR) {
        _accelerators = PKPlistToModelConverter::parseAccelerators(accelerators->second.asValueVector());
    } else {
        engine::log("File MAP does not find 'accelerators'");
    }
}

int PKModelGameController::getNumLevels() const { return static_cast<int>(_levels.size()); }

int PKModelGameController::getNumPhasesPerLevel() const {
    if (_levels.empty()) {
        ENGINE_ASSERT(false, "No levels configured");
        return 0;
    }
    return static_cast<int>(_levels.front().getPhases().size());
}

PKLevel PKModelGameController::getLevelAt(int levelNumber) const {
    if (!inRange(levelNumber, _levels.size())) {
        assertInRange("Level", levelNumber, _levels.size());
        return PKLevel();
    }
    return _levels[levelNumber - 1];
}

PKPhase PKModelGameController::getPhaseAtLevel(int phaseNumber, int levelNumber) const {
    if (!inRange(levelNumber, _levels.size())) {
        assertInRange("Level", levelNumber, _levels.size());
        return PKPhase();
    }
    std::vector<PKPhase> phases = _levels[levelNumber - 1].getPhases();
    if (!inRange(phaseNumber, phases.size())) {
        assertInRange("Stage", phaseNumber, phases.size());
        return PKPhase();
    }
    return phases[phaseNumber - 1];
}

PKLevel PKModelGameController::getSelectedLevel() const { return getLevelAt(_selectedLevel); }

PKPhase PKModelGameController::getSelectedPhase() const {
    return getPhaseAtLevel(_selectedPhase, _selectedLevel);
}

bool PKModelGameController::isCurrentPhaseLast() const {
    if (_levels.empty()) {
        ENGINE_ASSERT(false, "No levels configured");
        return false;
    }
    return _selectedPhase == getNumPhasesPerLevel();
}

void PKModelGameController::printLevels() const {
    for (size_t i = 0; i < _levels.size(); ++i) {
        engine::log("Level %i (%s)", static_cast<int>(i), _levels[i].getTitle().c_str());
        for (const PKPhase& phase : _levels[i].getPhases())
            engine::log("Phase: %s", phase.getTitle().c_str());
    }
}
