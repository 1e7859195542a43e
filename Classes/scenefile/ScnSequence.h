/*
 * Holds the data of one timeline: its name, duration, id, the id of the timeline that follows it,
 * and separate channels for callbacks and sounds. It only stores these values and plays nothing
 * itself.
 */
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "scenefile/ScnSequenceProperty.h"

namespace scenefile {

// One timeline of a scene file.
class ScnSequence : public engine::Ref {
public:
    static ScnSequence* create();

    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    // The pointer is into the stored string, so it is valid only until the next setName or the end
    // of this object.
    const char* getName() const { return _name.c_str(); }
    // A null name is stored as an empty one, since a std::string cannot be assigned from null.
    void setName(const char* name) { _name = name ? name : ""; }
    int getSequenceId() const { return _sequenceId; }
    void setSequenceId(int id) { _sequenceId = id; }
    // -1: nothing follows.
    int getChainedSequenceId() const { return _chainedSequenceId; }
    void setChainedSequenceId(int id) { _chainedSequenceId = id; }
    ScnSequenceProperty* getCallbackChannel() const { return _callbackChannel; }
    void setCallbackChannel(ScnSequenceProperty* channel);
    ScnSequenceProperty* getSoundChannel() const { return _soundChannel; }
    void setSoundChannel(ScnSequenceProperty* channel);

private:
    float _duration = 0;
    std::string _name;
    int _sequenceId = 0;
    // Starts at 0, not at the -1 that marks the end of a chain.
    int _chainedSequenceId = 0;
    engine::RefPtr<ScnSequenceProperty> _callbackChannel;
    engine::RefPtr<ScnSequenceProperty> _soundChannel;
};

}  // namespace scenefile
