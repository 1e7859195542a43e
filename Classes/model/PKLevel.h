#pragma once

#include <string>
#include <vector>

#include "model/PKPhase.h"

// One level: its place, unlock price, title, stages in order and indicator image.
class PKLevel {
public:
    PKLevel() = default;
    PKLevel(const PKLevel&) = default;
    PKLevel& operator=(const PKLevel&) = default;
    virtual ~PKLevel() = default;

    int getOrdinal() const { return _ordinal; }
    void setOrdinal(int ordinal) { _ordinal = ordinal; }

    int getPrice() const { return _price; }
    void setPrice(int price) { _price = price; }

    std::string getTitle() const { return _title; }
    void setTitle(std::string title) { _title = std::move(title); }

    std::vector<PKPhase> getPhases() const { return _phases; }
    void setPhases(std::vector<PKPhase> phases) { _phases = std::move(phases); }

    std::string getResLevelIndicator() const { return _resLevelIndicator; }
    void setResLevelIndicator(std::string name) { _resLevelIndicator = std::move(name); }

private:
    // -1 until the reader sets them, the same as an absent key; an empty record keeps them.
    int _ordinal = -1;
    int _price = -1;
    std::string _title;
    std::vector<PKPhase> _phases;
    std::string _resLevelIndicator;
};
