#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/events/Input.h"
#include "engine/scene/Node.h"
#include "game/OverlayFixture.h"

// The menus on the sample package: taps where the package's files put their buttons, and the
// audio journal's music lines.
class MenuFixture : public OverlayFixture {
protected:
    static void tap(const engine::Vec2& at) {
        engine::Input::touchBegan(7, at);
        engine::Input::touchEnded(7);
    }
    // The middle of a node, in the window.
    static engine::Vec2 middleOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static void tap(const engine::Node* node) { tap(middleOf(node)); }
    static void key(int code) { engine::Input::keyReleased(code); }
    static constexpr int kBack = 6;
    static constexpr int kMenu = 15;
    // Audio journal lines since the last call that start with `prefix`.
    static std::vector<std::string> audio(const std::string& prefix) {
        std::vector<std::string> lines;
        auto* engineAudio = engine::AudioEngine::getInstance();
        for (const auto& line : engineAudio->getJournal())
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        engineAudio->clearJournal();
        return lines;
    }
    // Runs `scene` above the fixture's scene, through its fade.
    void pushAndSettle(engine::Scene* scene) {
        director()->pushScene(scene);
        frames(40);
    }
};
