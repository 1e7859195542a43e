#pragma once

#include <string>

#include "engine/base/Macros.h"
#include "engine/base/Vector.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

enum TOAST_MESSAGE_TYPE { TOAST_MESSAGE = 0, TOAST_ERROR = 1 };

// Short texts near the bottom of a screen: each new text pushes the older ones up, and every
// 2.0 s the oldest fades out.
class UTToastNotification : public engine::Node {
public:
    // The shared toast, kept until exit and owned by no screen.
    static UTToastNotification* getInstance();
    ENGINE_CREATE_FUNC(UTToastNotification)

    bool createWithString(engine::Node* host, const std::string& text);
    bool createWithString(engine::Node* host, const std::string& text, int kind);
    bool createWithString(engine::Node* host, const std::string& text, int kind, const std::string& fontFile,
                          float fontSize);
    void releaseSelf(float elapsed);

    void update(float dt) override;

    const engine::Vector<engine::Label*>& getLabels() const { return labels; }
    int getPlaced() const { return placed; }
    bool isFading() const;

    static const char* const kFontFile;
    static constexpr float kFontSize = 28;
    static constexpr float kLineHeight = 50;
    static constexpr float kFadeInterval = 2.0f;
    static constexpr float kFadeDuration = 1.0f;

private:
    void fadeOldest(float elapsed);

    engine::Node* host = nullptr;  // not retained; the labels are its children
    engine::Vector<engine::Label*> labels;
    int placed = 0;
};
