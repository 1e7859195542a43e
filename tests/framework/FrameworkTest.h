/*
 * Gives tests of screens and widgets the folders and view they need, and a clock they move by
 * hand. Time passes for the director when a test calls frame or frames, so 36 default frames are
 * 0.6 s however fast the machine is. A fixture that overrides SetUp calls this one before it
 * touches the director or the view.
 */
#pragma once

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "support/EngineTest.h"

// The sample package's resource folders in force and a 640 x 1136 view, as after start-up.
class FrameworkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* files = engine::FileUtils::getInstance();
        files->setResourceRoot(VUDI_PACKAGE_DIR);
        // The writable folder comes last, so a package file wins over a test's file of the same
        // name.
        files->setSearchPaths({"Published-Mobile/resources-phonehd", "Published-Mobile", writablePath()});
        engine::GLView* view = engine::GLView::create("test");
        view->setFrameSize(640, 1136);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_WIDTH);
        engine::Director::getInstance()->setOpenGLView(view);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frame(float dt = 1.0f / 60) { director()->mainLoop(dt); }
    static void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
};
