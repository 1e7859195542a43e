/*
 * Creates timelines and stores their callback and sound channels in the reference-holding members,
 * replacing whichever channel was set before.
 */
#include "scenefile/ScnSequence.h"

#include "engine/base/Macros.h"

namespace scenefile {

ScnSequence* ScnSequence::create() { return engine::finishCreate(new ScnSequence(), true); }

void ScnSequence::setCallbackChannel(ScnSequenceProperty* channel) { _callbackChannel = channel; }

void ScnSequence::setSoundChannel(ScnSequenceProperty* channel) { _soundChannel = channel; }

}  // namespace scenefile
