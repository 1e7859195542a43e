/*
 * Takes the name by value and moves it into place.
 */
#include "framework/RVRankingUser.h"

#include <utility>

RVRankingUser::RVRankingUser(std::string name, int score) : _name(std::move(name)), _score(score) {}
