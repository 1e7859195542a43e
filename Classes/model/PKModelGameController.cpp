/*
 * Holds the levels and accelerators parsed from the game configuration and answers lookups by
 * number. The first getInstance call runs initialize, which takes the root map from PKGameDynamics
 * and passes its two arrays to PKPlistToModelConverter. Lookups then read the stored lists, and
 * the getters for the selected level and stage go through the same range checks with the stored
 * numbers.
 */
#include "model/PKModelGameController.h"

#include <string>

#include "GameInstances.h"
#include "engine/base/Log.h"
#include "model/PKGameDynamics.h"
#include "model/PKPlistToModelConverter.h"

namespace {

// Called after inRange has already failed, so the condition is a plain false; callers must still
// return a fallback record themselves.
void assertInRange(const char* what, int number, size_t count) {
    std::string message =
        std::string(what) + " " + std::to_string(number) + " is not between 1 and " + std::to_string(count);
    ENGINE_ASSERT(false, message.c_str());
}

// The lower bound rejects 0, which would otherwise pass and lead to index -1. With a count of 3,
// the numbers 1 to 3 pass.
bool inRange(int number, size_t count) { return number >= 1 && static_cast<size_t>(number) <= count; }

// The array under key, or null with a log line when the file holds none there.
const engine::ValueVector* arrayIn(const engine::ValueMap& root, const char* key) {
    auto it = root.find(key);
    ENGINE_FAIL_IF(it == root.end() || it->second.getType() != engine::Value::Type::VECTOR, nullptr,
                   "File MAP does not find '%s'", key);
    return &it->second.asValueVector();
}

}  // namespace

PKModelGameController* PKModelGameController::getInstance() {
    return engine::sharedInstance<GameInstances, PKModelGameController>([] {
        auto* controller = new PKModelGameController();
        controller->initialize();
        return controller;
    });
}

void PKModelGameController::initialize() {
    engine::log("Initializing dynamics...");
    // root must stay alive until both lists are parsed, since arrayIn returns pointers into it.
    engine::ValueMap root = PKGameDynamics::getInstance()->loadDynamics();

    // Must be alive before parseLevels runs, so that stages naming the same pool share one read.
    // It ends with this call, so a reload reads the pool files again.
    PKPlistToModelConverter::PoolScope pools;
    if (const engine::ValueVector* levels = arrayIn(root, "levels"))
        _levels = PKPlistToModelConverter::parseLevels(*levels);
    if (const engine::ValueVector* accelerators = arrayIn(root, "accelerators"))
        _accelerators = PKPlistToModelConverter::parseAccelerators(*accelerators);
}

int PKModelGameController::getNumLevels() const { return static_cast<int>(_levels.size()); }

int PKModelGameController::getNumPhasesPerLevel() const {
    ENGINE_ASSERT_OR_RETURN(!_levels.empty(), 0, "No levels configured");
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

// Both selected numbers start at 0, so until they are set this takes the out-of-range path and
// gives an empty record.
PKPhase PKModelGameController::getSelectedPhase() const {
    return getPhaseAtLevel(_selectedPhase, _selectedLevel);
}

bool PKModelGameController::isCurrentPhaseLast() const {
    ENGINE_ASSERT_OR_RETURN(!_levels.empty(), false, "No levels configured");
    return _selectedPhase == getNumPhasesPerLevel();
}

void PKModelGameController::printLevels() const {
    for (size_t i = 0; i < _levels.size(); ++i) {
        engine::log("Level %i (%s)", static_cast<int>(i), _levels[i].getTitle().c_str());
        for (const PKPhase& phase : _levels[i].getPhases())
            engine::log("Phase: %s", phase.getTitle().c_str());
    }
}
