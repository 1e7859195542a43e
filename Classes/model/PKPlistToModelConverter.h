#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "model/PKAccelerator.h"
#include "model/PKLevel.h"
#include "model/PKPath.h"
#include "model/PKPhase.h"

// Turns the game configuration's arrays and the path-pool files into model records.
class PKPlistToModelConverter {
public:
    // While one is alive, each path-pool file is read once and its paths given to every stage
    // that names it: eighteen stages share a handful of pools.
    class PoolScope {
    public:
        PoolScope();
        ~PoolScope();
        PoolScope(const PoolScope&) = delete;
        PoolScope& operator=(const PoolScope&) = delete;
        const std::vector<PKPath>& paths(const std::string& fileName);

    private:
        std::map<std::string, std::vector<PKPath>> _pools;
        PoolScope* _outer;
    };

    static std::vector<PKLevel> parseLevels(const engine::ValueVector& levels);
    static PKLevel parseSingleLevel(const engine::ValueMap& level);
    static std::vector<PKPhase> parsePhases(const engine::ValueVector& phases);
    static PKPhase parseSinglePhase(const engine::ValueMap& phase);
    static std::vector<PKAccelerator> parseAccelerators(const engine::ValueVector& accelerators);
    static PKAccelerator parseSingleAccelerator(const engine::ValueMap& accelerator);

    // -1 when the key is absent; otherwise the engine's integer reading of the value.
    static int gatherIntForKey(const engine::ValueMap& dict, const std::string& key);
    // "" when the key is absent; otherwise the engine's text reading of the value.
    static std::string gatherStringForKey(const engine::ValueMap& dict, const std::string& key);
    static std::vector<std::string> buildStringVector(const engine::ValueVector& values);

    // The pool in document order; paths with a step off the board or without steps are dropped.
    static std::vector<PKPath> parsePaths(const std::string& fileName);
    // Comma-separated step numbers; a field without digits reads as 0, a trailing comma adds nothing.
    static std::vector<int> splitSteps(const std::string& text);
};
