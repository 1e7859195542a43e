/*
 * Holds one stage's configured values: counts and limits, its kind, image names and its pool of
 * paths. PKPlistToModelConverter fills a default-built record through the setters, and the
 * controller then hands out copies of it. The setters store what they are given, except the int
 * overloads of setPhaseType and setExtraHardType, which first map the number to an enum value.
 * getRandomPathsForMemory needs both the path count and the pool to be set before it is called.
 */
#pragma once

#include <string>
#include <vector>

#include "model/PKPath.h"

// The kind of a stage; a configured number outside 0..3 is stored as -1, no kind.
enum PHASE_TYPE : int {
    PHASE_TYPE_NONE = -1,
    PHASE_TYPE_COMPLETE = 0,
    PHASE_TYPE_COLLECT = 1,
    PHASE_TYPE_COMPLETE_WITH_TIME = 2,
    // setPhaseType(int) uses this as its upper bound, so a kind added after it would be stored as
    // -1 until that check is widened.
    PHASE_TYPE_REPEAT = 3,
};

// A stage's extra-hard variant: -1 none, 0 the one variant.
enum EXTRA_HARD_TYPE : int {
    EXTRA_HARD_TYPE_NONE = -1,
    EXTRA_HARD_TYPE_VARIANT = 0,
};

// One stage of a level, as configured, with its pool of paths.
class PKPhase {
public:
    PKPhase() = default;
    // Declaring the copy operations suppresses the implicit moves, so moving a PKPhase copies its
    // strings, name lists and whole path pool.
    PKPhase(const PKPhase&) = default;
    PKPhase& operator=(const PKPhase&) = default;
    virtual ~PKPhase() = default;

    int getMemoryLives() const { return _memoryLives; }
    void setMemoryLives(int lives) { _memoryLives = lives; }

    int getBonusDurationInSeconds() const { return _bonusDurationInSeconds; }
    void setBonusDurationInSeconds(int seconds) { _bonusDurationInSeconds = seconds; }

    int getNumberOfBonus() const { return _numberOfBonus; }
    void setNumberOfBonus(int count) { _numberOfBonus = count; }

    int getTimeLimitInSeconds() const { return _timeLimitInSeconds; }
    void setTimeLimitInSeconds(int seconds) { _timeLimitInSeconds = seconds; }

    void setPathSize(int pathSize) { _pathSize = pathSize; }

    // Logs every call.
    int getNumberOfPaths() const;
    void setNumberOfPaths(int count) { _numberOfPaths = count; }

    int getOrdinal() const { return _ordinal; }
    void setOrdinal(int ordinal) { _ordinal = ordinal; }

    std::string getTitle() const { return _title; }
    // Taken by value and moved in, so a caller's temporary is not copied again; the other string
    // and list setters here do the same.
    void setTitle(std::string title) { _title = std::move(title); }

    // Copies the whole pool on each call, so take it once before a loop rather than once per
    // element.
    std::vector<PKPath> getPaths() const { return _paths; }
    void setPaths(std::vector<PKPath> paths) { _paths = std::move(paths); }

    PHASE_TYPE getPhaseType() const { return _phaseType; }
    // An argument of the enum type picks this overload and is stored unchecked; a plain int picks
    // the one below, which checks the range.
    void setPhaseType(PHASE_TYPE type) { _phaseType = type; }
    // Maps a configured number: 0..3 to its kind, anything else to -1.
    void setPhaseType(int type);

    EXTRA_HARD_TYPE getExtraHardType() const { return _extraHardType; }
    void setExtraHardType(EXTRA_HARD_TYPE type) { _extraHardType = type; }
    // Maps a configured number: 0 stays 0, anything else gives -1.
    void setExtraHardType(int type);

    std::vector<std::string> getVectorResTvGood() const { return _vectorResTvGood; }
    void setVectorResTvGood(std::vector<std::string> names) { _vectorResTvGood = std::move(names); }

    std::vector<std::string> getVectorResTvBad() const { return _vectorResTvBad; }
    void setVectorResTvBad(std::vector<std::string> names) { _vectorResTvBad = std::move(names); }

    std::vector<std::string> getVectorResTvNormal() const { return _vectorResTvNormal; }
    void setVectorResTvNormal(std::vector<std::string> names) { _vectorResTvNormal = std::move(names); }

    std::vector<std::string> getVectorResObjects() const { return _vectorResObjects; }
    void setVectorResObjects(std::vector<std::string> names) { _vectorResObjects = std::move(names); }

    std::vector<std::string> getVectorResCoin() const { return _vectorResCoin; }
    void setVectorResCoin(std::vector<std::string> names) { _vectorResCoin = std::move(names); }

    std::vector<std::string> getVectorResHazards() const { return _vectorResHazards; }
    void setVectorResHazards(std::vector<std::string> names) { _vectorResHazards = std::move(names); }

    void setResBg640960(std::string name) { _resBg640960 = std::move(name); }

    std::string getResBg6401136() const { return _resBg6401136; }
    void setResBg6401136(std::string name) { _resBg6401136 = std::move(name); }

    void setResBg15362048(std::string name) { _resBg15362048 = std::move(name); }

    std::string getResStepNormal() const { return _resStepNormal; }
    void setResStepNormal(std::string name) { _resStepNormal = std::move(name); }

    std::string getResStepOver() const { return _resStepOver; }
    void setResStepOver(std::string name) { _resStepOver = std::move(name); }

    std::string getResStepStart() const { return _resStepStart; }
    void setResStepStart(std::string name) { _resStepStart = std::move(name); }

    std::string getResStepEnd() const { return _resStepEnd; }
    void setResStepEnd(std::string name) { _resStepEnd = std::move(name); }

    std::string getResStageIndicator() const { return _resStageIndicator; }
    void setResStageIndicator(std::string name) { _resStageIndicator = std::move(name); }

    int getPomkinCoins() const { return _pomkinCoins; }
    void setPomkinCoins(int coins) { _pomkinCoins = coins; }

    // The memory sequence: as many independent draws from the pool as the stage plays paths.
    std::vector<PKPath> getRandomPathsForMemory() const;

private:
    // -1 until the reader sets them, the same as an absent key; an empty record keeps them.
    int _memoryLives = -1;
    int _bonusDurationInSeconds = -1;
    int _numberOfBonus = -1;
    int _timeLimitInSeconds = -1;
    // The converter builds the pool file name from the same number: 5 gives
    // path_pools/5_steps_pool.xml, and at -1 no pool is loaded.
    int _pathSize = -1;
    // How many draws getRandomPathsForMemory makes, not the size of _paths: 3 with a pool of 10
    // gives three paths, and 0 or -1 gives none.
    int _numberOfPaths = -1;
    // The number written in the configuration. The controller finds stages by their place in the
    // list, so the two need not match.
    int _ordinal = -1;
    std::string _title;
    // Empty when no path size was configured or the pool file gave no usable path.
    std::vector<PKPath> _paths;
    PHASE_TYPE _phaseType = PHASE_TYPE_NONE;
    EXTRA_HARD_TYPE _extraHardType = EXTRA_HARD_TYPE_NONE;
    // An absent configuration key leaves this list, and the name lists below it, empty.
    std::vector<std::string> _vectorResTvGood;
    std::vector<std::string> _vectorResTvBad;
    std::vector<std::string> _vectorResTvNormal;
    std::vector<std::string> _vectorResObjects;
    std::vector<std::string> _vectorResCoin;
    std::vector<std::string> _vectorResHazards;
    std::string _resBg640960;
    std::string _resBg6401136;
    std::string _resBg15362048;
    std::string _resStepNormal;
    std::string _resStepOver;
    std::string _resStepStart;
    std::string _resStepEnd;
    std::string _resStageIndicator;
    int _pomkinCoins = -1;
};
