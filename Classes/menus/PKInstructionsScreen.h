/*
 * Declares a screen that acts as owner of its own scene file: button names in the file resolve to
 * its callbacks, and the page container arrives by member assignment, which sets off the building
 * of the pages. Until setupViews has started that read, container and pages are null.
 */
#pragma once

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "framework/RVBaseScene.h"
#include "framework/RVSlideMenu.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnReader.h"
#include "scenefile/ScnSelectorResolver.h"

// The settings' instructions: two general pages, one at a time, with next, previous and back.
// It swallows every touch while shown.
class PKInstructionsScreen : public RVBaseScene,
                             public scenefile::ScnSelectorResolver,
                             public scenefile::ScnMemberVariableAssigner,
                             public scenefile::NodeLoaderListener {
public:
    static constexpr int kSceneFileZOrder = 10;

    ENGINE_CREATE_FUNC(PKInstructionsScreen)

    bool init() override;
    bool setupViews() override;

    void btnNextCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnPrevCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnBackCallback(engine::Ref* sender, unsigned int controlEvent);

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

    engine::Node* getPagesContainer() const { return pagesContainer; }
    RVSlideMenu* getPages() const { return pages; }

private:
    void addPages();
    // Pages count from 1, and without a slide menu only the button sound plays.
    void showPage(int page);

    engine::RefPtr<engine::Node> pagesContainer;
    // Null before the container is assigned and after a failed read, so test it before use.
    engine::RefPtr<RVSlideMenu> pages;
    // Used for the main file only; addPages takes separate readers.
    engine::RefPtr<scenefile::ScnReader> reader;
};
