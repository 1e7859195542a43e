#pragma once

#include <deque>
#include <set>
#include <vector>

// Runs of cells on a 5 x 5 board under its adjacency rule (left, right, up, down by step number).

// Shortest run of cells from one to another under the board's adjacency rule, avoiding some.
inline std::vector<int> shortestRun(int from, int to, const std::set<int>& avoid) {
    std::vector<int> previous(25, -2);
    std::deque<int> queue = {from};
    previous[static_cast<size_t>(from)] = -1;
    while (!queue.empty()) {
        int cell = queue.front();
        queue.pop_front();
        if (cell == to) break;
        for (int d : {1, -1, 5, -5}) {
            int next = cell + d;
            if (next < 0 || next > 24 || previous[static_cast<size_t>(next)] != -2 || avoid.count(next))
                continue;
            previous[static_cast<size_t>(next)] = cell;
            queue.push_back(next);
        }
    }
    std::vector<int> run;
    if (previous[static_cast<size_t>(to)] == -2) return run;
    for (int cell = to; cell != -1; cell = previous[static_cast<size_t>(cell)]) run.insert(run.begin(), cell);
    return run;
}

// From one cell to another through `via` (when not -1), never touching the avoided cells.
inline std::vector<int> route(int from, int to, int via, std::set<int> avoid) {
    if (via < 0) return shortestRun(from, to, avoid);
    std::set<int> first = avoid;
    first.insert(to);
    std::vector<int> head = shortestRun(from, via, first);
    std::set<int> second = avoid;
    second.insert(head.begin(), head.end() - 1);
    std::vector<int> tail = shortestRun(via, to, second);
    if (head.empty() || tail.empty()) return {};
    head.insert(head.end(), tail.begin() + 1, tail.end());
    return head;
}

// From one cell to another through `first` and then `second`, no cell twice.
inline std::vector<int> routeThrough(int from, int first, int second, int to) {
    std::vector<int> head = route(from, second, first, {to});
    if (head.empty()) return {};
    std::set<int> used(head.begin(), head.end() - 1);
    std::vector<int> rest = route(second, to, -1, used);
    if (rest.empty()) return {};
    head.insert(head.end(), rest.begin() + 1, rest.end());
    return head;
}
