#include "PlayerBoard.h"

#include <algorithm>
#include <deque>

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "3_Gameplay_New/RVGGamePlayChef.h"
#include "3_Gameplay_New/RVGGamePlayMemory.h"
#include "3_Gameplay_New/RVGGamePlayPattern.h"

namespace {

using Cells = std::vector<int>;

// Cells side by side on an n x n board (column i / n, row i % n).
Cells neighbours(int cell, int n) {
    Cells result;
    int column = cell / n, row = cell % n;
    if (row > 0) result.push_back(cell - 1);
    if (row < n - 1) result.push_back(cell + 1);
    if (column > 0) result.push_back(cell - n);
    if (column < n - 1) result.push_back(cell + n);
    return result;
}

// The shortest way from one cell to another over cells not blocked, both ends included.
Cells shortestWay(int from, int to, int n, const Cells& blocked) {
    std::vector<int> previous(static_cast<size_t>(n * n), -2);
    for (int b : blocked) previous[static_cast<size_t>(b)] = -3;
    std::deque<int> queue{from};
    previous[static_cast<size_t>(from)] = -1;
    while (!queue.empty() && previous[static_cast<size_t>(to)] < -1) {
        int cell = queue.front();
        queue.pop_front();
        for (int next : neighbours(cell, n)) {
            if (previous[static_cast<size_t>(next)] != -2) continue;
            previous[static_cast<size_t>(next)] = cell;
            queue.push_back(next);
        }
    }
    if (previous[static_cast<size_t>(to)] < -1) return {};
    Cells way;
    for (int cell = to; cell != -1; cell = previous[static_cast<size_t>(cell)]) way.push_back(cell);
    std::reverse(way.begin(), way.end());
    return way;
}

bool contains(const Cells& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// start ... in, via, out ... end: one leg laid as short as it goes, then the other around it.
Cells twoLegs(int start, int in, int via, int out, int end, int n, const Cells& avoid, bool lastLegFirst) {
    Cells blocked = avoid;
    blocked.insert(blocked.end(), {via, lastLegFirst ? start : end, lastLegFirst ? in : out});
    Cells laid = lastLegFirst ? shortestWay(out, end, n, blocked) : shortestWay(start, in, n, blocked);
    if (laid.empty()) return {};
    blocked = avoid;
    blocked.push_back(via);
    blocked.insert(blocked.end(), laid.begin(), laid.end());
    Cells other = lastLegFirst ? shortestWay(start, in, n, blocked) : shortestWay(out, end, n, blocked);
    if (other.empty()) return {};
    Cells first = lastLegFirst ? other : laid;
    const Cells& second = lastLegFirst ? laid : other;
    first.push_back(via);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The shortest way found from one end cell through `via` to the other that never steps on a
// cell twice nor on an avoided one: entered from one of its neighbours and left by another.
Cells wayThrough(int start, int via, int end, int n, const Cells& avoid) {
    Cells best;
    Cells sides = neighbours(via, n);
    for (int in : sides) {
        for (int out : sides) {
            if (in == out || in == end || out == start || contains(avoid, in) || contains(avoid, out))
                continue;
            for (bool lastLegFirst : {false, true}) {
                Cells way = twoLegs(start, in, via, out, end, n, avoid, lastLegFirst);
                if (!way.empty() && (best.empty() || way.size() < best.size())) best = way;
            }
        }
    }
    return best;
}

// Through the bonus around the hazard, or on purpose through the hazard around the bonus. When
// the board leaves no such way, the other object is crossed too, and the drag is not right.
PlayerBoard::Drag cookingDrag(const RVGGamePlayChef* chef, bool right) {
    int n = chef->getSide(), start = chef->getStartStep(), end = chef->getEndStep();
    int wanted = right ? chef->getBonusStep() : chef->getHazardStep();
    int other = right ? chef->getHazardStep() : chef->getBonusStep();
    for (int cell : {start, end, wanted, other})
        if (cell < 0 || cell >= n * n) return {{}, false};
    Cells cells = wayThrough(start, wanted, end, n, {other});
    if (!cells.empty()) return {cells, right};
    return {wayThrough(start, wanted, end, n, {}), false};
}

// The right path with its last cell moved to another neighbour of the one before it.
Cells wrongPath(Cells cells, int n) {
    if (cells.size() < 2) return {};
    int before = cells[cells.size() - 2];
    for (int other : neighbours(before, n)) {
        if (contains(cells, other)) continue;
        cells.back() = other;
        return cells;
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}

Cells askedPath(const RVGBaseGamePlay* board) {
    if (auto* memory = dynamic_cast<const RVGGamePlayMemory*>(board)) {
        int index = memory->getExpectedPathIndex();
        if (index < 0 || index >= static_cast<int>(memory->memoryPaths.size())) return {};
        return memory->memoryPaths[static_cast<size_t>(index)].getSteps();
    }
    return board->getShownPath().getSteps();
}

}  // namespace

RVGBaseGamePlay* PlayerBoard::find(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* board = dynamic_cast<RVGBaseGamePlay*>(node)) return board;
    for (engine::Node* child : node->getChildren())
        if (RVGBaseGamePlay* board = find(child)) return board;
    return nullptr;
}

bool PlayerBoard::awaitsDrag(const RVGBaseGamePlay* board) {
    if (auto* memory = dynamic_cast<const RVGGamePlayMemory*>(board)) return memory->awaitsDrag();
    if (auto* pattern = dynamic_cast<const RVGGamePlayPattern*>(board)) return pattern->awaitsDrag();
    auto* chef = dynamic_cast<const RVGGamePlayChef*>(board);
    return chef && chef->getStartStep() != chef->getEndStep();
}

PlayerBoard::Drag PlayerBoard::plan(const RVGBaseGamePlay* board, bool right) {
    if (auto* chef = dynamic_cast<const RVGGamePlayChef*>(board)) return cookingDrag(chef, right);
    Cells asked = askedPath(board);
    return {right ? asked : wrongPath(asked, board->getSide()), right};
}

std::vector<engine::Vec2> PlayerBoard::points(const RVGBaseGamePlay* board, const std::vector<int>& cells) {
    std::vector<engine::Vec2> result;
    for (int cell : cells)
        result.push_back(board->convertToWorldSpace(board->calculatePositionForStepNumber(cell)));
    return result;
}
