#pragma once

#include "framework/RVBaseScene.h"

// The modal pop-up laid out from a scene file. Its back key closes it: the parent's
// popupDismissed, then it removes itself.
class PKPopUpBase : public RVBaseScene {
public:
    static PKPopUpBase* create(const char* sceneFile);

    bool init(const char* sceneFile);
    void onBackButtonReleased(engine::Ref* sender) override;
    const std::string& getSceneFile() const { return sceneFile; }

private:
    std::string sceneFile;
};
