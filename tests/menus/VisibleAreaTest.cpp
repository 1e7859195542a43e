#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "framework/RVVisibleRect.h"
#include "menus/MenuFixture.h"
#include "menus/PKMovieLibraryScene.h"
#include "menus/PKSettingsScreen.h"
#include "scenefile/LayerLoader.h"
#include "scenefile/NodeLoaderLibrary.h"
#include "scenefile/ScnReader.h"

using namespace engine;

namespace {

struct FrameShape {
    float width, height;
};

std::ostream& operator<<(std::ostream& out, const FrameShape& shape) {
    return out << shape.width << "x" << shape.height;
}

// Read by their screen into a scroll view, so only there do they show where they are.
const char* const kScrollContents[] = {"MoviesScrollContainer.scnb"};

// A frame in points, from its world corners.
Rect worldBox(const Node* node) {
    const Rect box = node->getBoundingBox();
    const Node* parent = node->getParent();
    Vec2 low = box.origin, high(box.getMaxX(), box.getMaxY());
    if (parent) {
        low = parent->convertToWorldSpace(low);
        high = parent->convertToWorldSpace(high);
    }
    return Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                std::abs(high.y - low.y));
}

bool inside(const Rect& box, const Rect& area) {
    const float slack = 0.5f;  // the edges of a box that ends at the screen's edge, after rounding
    return box.getMinX() >= area.getMinX() - slack && box.getMaxX() <= area.getMaxX() + slack &&
           box.getMinY() >= area.getMinY() - slack && box.getMaxY() <= area.getMaxY() + slack;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.getMinX(), b.getMinX()), y = std::max(a.getMinY(), b.getMinY());
    const float w = std::min(a.getMaxX(), b.getMaxX()) - x, h = std::min(a.getMaxY(), b.getMaxY()) - y;
    return Rect(x, y, std::max(w, 0.0f), std::max(h, 0.0f));
}

bool isButton(const Node* node) {
    return dynamic_cast<const Control*>(node) || dynamic_cast<const MenuItem*>(node);
}

// Its callback's name; read without its screen, a button binds none and shows its title.
std::string buttonName(const Node* node) {
    std::string name;
    if (auto* control = dynamic_cast<const Control*>(node)) name = control->getCallbackName();
    if (auto* item = dynamic_cast<const MenuItem*>(node)) name = item->getCallbackName();
    if (auto* button = dynamic_cast<const ControlButton*>(node); button && name.empty())
        name = button->getTitleForState(Control::State::NORMAL);
    return name.empty() ? "(unnamed)" : name;
}

std::string describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.getMinX() << ", " << r.getMinY() << ") to (" << r.getMaxX() << ", " << r.getMaxY() << ")";
    return out.str();
}

// Every button under `node`, shown or not (locks and their open twins swap at play), must lie
// inside `area`; a scroll view narrows the area to its window for what it holds.
void expectButtonsInside(const Node* node, const Rect& area, const std::string& where) {
    if (isButton(node)) {
        const Rect box = worldBox(node);
        EXPECT_TRUE(inside(box, area)) << where << ": button " << buttonName(node) << " at " << describe(box)
                                       << " outside " << describe(area);
    }
    Rect within = area;
    if (auto* view = dynamic_cast<const ScrollView*>(node)) {
        const Vec2 low = view->convertToWorldSpace(Vec2(0, 0));
        const Size size = view->getViewSize();
        within = intersection(area, Rect(low, size));
    }
    for (const Node* child : node->getChildren()) expectButtonsInside(child, within, where);
}

class VisibleAreaTest : public MenuFixture, public ::testing::WithParamInterface<FrameShape> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        director()->getOpenGLView()->setFrameSize(GetParam().width, GetParam().height);
        visible = RVVisibleRect::getVisibleRect();
        // The game's fixed width: the height follows the frame's shape.
        ASSERT_FLOAT_EQ(visible.size.width, 640);
        ASSERT_FLOAT_EQ(visible.size.height, 640 * GetParam().height / GetParam().width);
    }
    Rect visible;
};

TEST_P(VisibleAreaTest, EveryButtonOfEveryPackagedSceneFileIsInside) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VUDI_PACKAGE_DIR))
        if (entry.path().extension() == ".scnb") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string name = std::filesystem::path(file).filename().string();
        if (std::find(std::begin(kScrollContents), std::end(kScrollContents), name) !=
            std::end(kScrollContents))
            continue;
        auto* library = scenefile::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        // A whole-scene screen is the layer its file describes; its own class adds no button.
        for (const char* screen : {"PKInitialMenu", "PKLevelSelectScene", "PKGameChefScene",
                                   "PKGameMemoryScene", "PKGamePatternScene"})
            library->registerNodeLoader(screen, scenefile::LayerLoader::loader());
        RefPtr<scenefile::ScnReader> reader = finishCreate(new scenefile::ScnReader(library), true);
        // Pages, pop-ups and overlays all cover the screen from the visible origin.
        Node* root = reader->readNodeGraphFromFile(file.c_str());
        ASSERT_NE(root, nullptr) << name;
        root->setPosition(visible.origin);
        expectButtonsInside(root, visible, name);
    }
}

TEST_P(VisibleAreaTest, ButtonsPlacedByTheirScreensAreInside) {
    // The library's videos show in its scroll view where it starts.
    Scene* library = PKMovieLibraryScene::createScene();
    ASSERT_NE(library, nullptr);
    expectButtonsInside(library, visible, "PKMovieLibraryScene");
    // The settings build their switches in the file's containers.
    PKSettingsScreen* settings = PKSettingsScreen::create();
    ASSERT_NE(settings, nullptr);
    scene->addChild(settings);
    settings->setPosition(RVVisibleRect::leftBottom());
    expectButtonsInside(settings, visible, "PKSettingsScreen");
}

// 4:3 (a tablet), 16:9, 19.5:9.
INSTANTIATE_TEST_SUITE_P(Shapes, VisibleAreaTest,
                         ::testing::Values(FrameShape{768, 1024}, FrameShape{640, 1136},
                                           FrameShape{1080, 2340}));

}  // namespace
