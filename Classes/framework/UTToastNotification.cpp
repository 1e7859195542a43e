/*
 * Puts each text as a label on the given host and keeps the labels still waiting to fade in a
 * list, oldest first. Two timers work on that list: a per-frame update lifts older labels to make
 * room for a new one, and a slower timer fades the oldest and drops it. The placed count links
 * them, telling update whether a label has yet to be made room for.
 */
#include "framework/UTToastNotification.h"

#include "GameInstances.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "framework/RVVisibleRect.h"

using namespace engine;

const char* const UTToastNotification::kFontFile = "fonts/Raleway/Raleway-SemiBold.ttf";

namespace {
const char* const kFadeKey = "UTToastNotification::fade";

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
}  // namespace

UTToastNotification* UTToastNotification::getInstance() {
    return sharedInstance<GameInstances, UTToastNotification>([] {
        UTToastNotification* toast = create();
        // No parent node holds the shared toast, so this retain is what keeps it alive.
        toast->retain();
        return toast;
    });
}

bool UTToastNotification::createWithString(Node* hostLayer, const std::string& text) {
    return createWithString(hostLayer, text, TOAST_MESSAGE, kFontFile, kFontSize);
}

bool UTToastNotification::createWithString(Node* hostLayer, const std::string& text, int kind) {
    return createWithString(hostLayer, text, kind, kFontFile, kFontSize);
}

bool UTToastNotification::createWithString(Node* hostLayer, const std::string& text, int kind,
                                           const std::string& fontFile, float fontSize) {
    host = hostLayer;
    Label* label = Label::createWithTTF(text, fontFile, fontSize, Size(RVVisibleRect::right().x, kLineHeight),
                                        TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (!label || !host) return true;
    labels.pushBack(label);
    label->setTextColor(kind == TOAST_ERROR ? Color4B(255, 0, 0, 255) : Color4B(0, 0, 0, 255));
    // A quarter of the way up to the top edge: with the top at 920 the text is centred at 230.
    label->setPosition(RVVisibleRect::center().x, 0.25f * RVVisibleRect::top().y);
    host->addChild(label, 100);
    // The shared toast is in no scene, so its timers are scheduled as never paused.
    if (!scheduler()->isScheduled(kFadeKey, this))
        scheduler()->schedule([this](float dt) { fadeOldest(dt); }, this, kFadeInterval, false, kFadeKey);
    // Requested for each text because update stops itself once it finds the list empty. The fade
    // timer is only started if idle, so it keeps its rhythm: texts at 0 s and 1.5 s fade at about
    // 2 s and 4 s.
    scheduler()->scheduleUpdate(this, 0, false);
    return true;
}

bool UTToastNotification::isFading() const { return scheduler()->isScheduled(kFadeKey, this); }

void UTToastNotification::update(float) {
    if (labels.empty()) {
        scheduler()->unscheduleUpdate(this);
        return;
    }
    if (placed == int(labels.size())) return;
    ++placed;
    // One new text is placed per frame: the older ones move up a line; from the fourth
    // oldest on they are hidden.
    for (size_t i = 0; i + 1 < labels.size(); ++i) {
        Label* label = labels.at(i);
        label->setPositionY(label->getPositionY() + kLineHeight);
        if (i + 1 >= 4) label->setVisible(false);
    }
}

void UTToastNotification::fadeOldest(float) {
    if (labels.empty()) return;
    labels.front()->runAction(FadeOut::create(kFadeDuration));
    // The label leaves the list but stays on its host while it fades, so newer texts no longer
    // push it up. The placed count drops with it to stay in step with the list.
    labels.erase(size_t(0));
    --placed;
    if (placed <= 0) {
        placed = 0;
        scheduler()->unschedule(kFadeKey, this);
    }
}

void UTToastNotification::releaseSelf(float) { removeFromParentAndCleanup(true); }
