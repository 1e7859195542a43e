/*
 * Turns configured numbers into the stage's enum values and draws its memory sequence at random
 * from the path pool that was set beforehand.
 */
#include "model/PKPhase.h"

#include <stdlib.h>

#include "engine/base/Log.h"

int PKPhase::getNumberOfPaths() const {
    engine::log("Consulting number of paths: %d", _numberOfPaths);
    return _numberOfPaths;
}

void PKPhase::setPhaseType(int type) {
    if (type >= PHASE_TYPE_COMPLETE && type <= PHASE_TYPE_REPEAT) {
        // The cast selects the enum overload; passing the plain int would call this method again
        // without end.
        setPhaseType(static_cast<PHASE_TYPE>(type));
    } else {
        setPhaseType(PHASE_TYPE_NONE);
    }
}

void PKPhase::setExtraHardType(int type) {
    setExtraHardType(type == EXTRA_HARD_TYPE_VARIANT ? EXTRA_HARD_TYPE_VARIANT : EXTRA_HARD_TYPE_NONE);
}

std::vector<PKPath> PKPhase::getRandomPathsForMemory() const {
    engine::log("Paths size: %d", static_cast<int>(_paths.size()));
    engine::log("Number of paths: %d", _numberOfPaths);
    std::vector<PKPath> result;
    if (_numberOfPaths <= 0) return result;
    // The memory board cannot play a sequence out of nothing; an empty list is the safe answer.
    ENGINE_FAIL_IF(_paths.empty(), result,
                   "No paths in the pool of stage %d: the memory sequence stays empty", _ordinal);
    for (int i = 0; i < _numberOfPaths; ++i) {
        // The remainder keeps the index inside the pool: with 5 paths, a draw of 17 gives index 2.
        // The same path can come up more than once.
        unsigned long index =
            static_cast<unsigned long>(lrand48()) % static_cast<unsigned long>(_paths.size());
        engine::log("Adding path: %d", static_cast<int>(index));
        result.push_back(_paths[index]);
    }
    return result;
}
