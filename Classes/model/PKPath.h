#pragma once

#include <vector>

// One path a stage can show on the board: step numbers (cell numbers) in drawing order.
class PKPath {
public:
    PKPath() = default;
    PKPath(const PKPath&) = default;
    PKPath& operator=(const PKPath&) = default;
    virtual ~PKPath() = default;

    void setNumberOfSteps(int numberOfSteps) { _numberOfSteps = numberOfSteps; }

    std::vector<int> getSteps() const { return _steps; }
    void setSteps(std::vector<int> steps) { _steps = std::move(steps); }

    bool containsStepNumber(int stepNumber) const;

private:
    int _numberOfSteps = 0;
    std::vector<int> _steps;
};
