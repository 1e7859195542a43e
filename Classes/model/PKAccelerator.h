#pragma once

#include <string>

// One accelerator kind; its place in the configured list fixes the kind (extra time, then solve).
class PKAccelerator {
public:
    PKAccelerator() = default;
    PKAccelerator(const PKAccelerator&) = default;
    PKAccelerator& operator=(const PKAccelerator&) = default;
    virtual ~PKAccelerator() = default;

    int getPrice() const { return _price; }
    void setPrice(int price) { _price = price; }

    void setName(std::string name) { _name = std::move(name); }

private:
    int _price = -1;
    std::string _name;
};
