/*
 * Searches a path's steps in order for a given number.
 */
#include "model/PKPath.h"

bool PKPath::containsStepNumber(int stepNumber) const {
    for (int step : _steps)
        if (step == stepNumber) return true;
    return false;
}
