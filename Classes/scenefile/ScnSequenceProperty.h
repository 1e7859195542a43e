#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "scenefile/ScnKeyframe.h"

namespace scenefile {

// One animated track (a node property in one timeline), or a timeline's callback or sound
// channel, with its keyframes in file order.
class ScnSequenceProperty : public engine::Ref {
public:
    static ScnSequenceProperty* create();
    ScnSequenceProperty();
    virtual bool init() { return true; }

    const char* getName() const { return _name.c_str(); }
    void setName(const char* name) { _name = name ? name : ""; }
    int getType() const { return _type; }
    void setType(int type) { _type = type; }
    engine::Vector<ScnKeyframe*>& getKeyframes() { return _keyframes; }

private:
    std::string _name;
    int _type = 0;
    engine::Vector<ScnKeyframe*> _keyframes;
};

}  // namespace scenefile
