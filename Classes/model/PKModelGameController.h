#pragma once

#include <vector>

#include "model/PKAccelerator.h"
#include "model/PKLevel.h"
#include "model/PKPhase.h"

// The one model: levels and accelerators read from the configuration, and the player's choice.
// Levels and stages are numbered from 1 for callers; every record handed out is a copy.
class PKModelGameController {
public:
    // The first call loads the configuration.
    static PKModelGameController* getInstance();

    // Reloads the configuration; lists the file holds replace the current ones wholesale.
    void initialize();

    int getNumLevels() const;
    // Stage count of level 1, used for every level.
    int getNumPhasesPerLevel() const;
    // Out-of-range numbers log an assertion and give an empty record (ordinal -1, no lists).
    PKLevel getLevelAt(int levelNumber) const;
    PKPhase getPhaseAtLevel(int phaseNumber, int levelNumber) const;

    void setSelectedLevel(int levelNumber) { _selectedLevel = levelNumber; }
    void setSelectedPhase(int phaseNumber) { _selectedPhase = phaseNumber; }
    PKLevel getSelectedLevel() const;
    PKPhase getSelectedPhase() const;
    bool isCurrentPhaseLast() const;

    std::vector<PKAccelerator> getAccelerators() const { return _accelerators; }

    void printLevels() const;

private:
    PKModelGameController() = default;
    PKModelGameController(const PKModelGameController&) = delete;
    PKModelGameController& operator=(const PKModelGameController&) = delete;

    std::vector<PKLevel> _levels;
    std::vector<PKAccelerator> _accelerators;
    int _selectedLevel = 0;
    int _selectedPhase = 0;
};
