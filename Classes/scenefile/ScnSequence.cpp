#include "scenefile/ScnSequence.h"

namespace scenefile {

ScnSequence* ScnSequence::create() {
    auto* s = new ScnSequence();
    s->autorelease();
    return s;
}

ScnSequence::~ScnSequence() {
    engine::safeRelease(_callbackChannel);
    engine::safeRelease(_soundChannel);
}

void ScnSequence::setCallbackChannel(ScnSequenceProperty* channel) {
    engine::assignRetained(_callbackChannel, channel);
}

void ScnSequence::setSoundChannel(ScnSequenceProperty* channel) { engine::assignRetained(_soundChannel, channel); }

}  // namespace scenefile
