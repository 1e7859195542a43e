#pragma once

#include <string>

// One entry of a ranking: a player's name and score.
class RVRankingUser {
public:
    RVRankingUser() = default;
    RVRankingUser(std::string name, int score);
    virtual ~RVRankingUser() = default;

    const std::string& getName() const { return _name; }
    int getScore() const { return _score; }

private:
    std::string _name;
    int _score = 0;
};
