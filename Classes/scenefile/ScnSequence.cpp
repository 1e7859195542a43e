#include "scenefile/ScnSequence.h"

#include "engine/base/Macros.h"

namespace scenefile {

ScnSequence* ScnSequence::create() { return engine::finishCreate(new ScnSequence(), true); }

ScnSequence::~ScnSequence() {
    engine::safeRelease(_callbackChannel);
    engine::safeRelease(_soundChannel);
}

void ScnSequence::setCallbackChannel(ScnSequenceProperty* channel) {
    engine::assignRetained(_callbackChannel, channel);
}

void ScnSequence::setSoundChannel(ScnSequenceProperty* channel) { engine::assignRetained(_soundChannel, channel); }

}  // namespace scenefile
