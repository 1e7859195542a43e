#include "game/PKPopUpBase.h"

#include "engine/base/Macros.h"

PKPopUpBase* PKPopUpBase::create(const char* sceneFile) {
    return engine::createWith<PKPopUpBase>([&](PKPopUpBase* popUp) { return popUp->init(sceneFile); });
}

bool PKPopUpBase::init(const char* file) {
    if (!LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    RVBaseScene::initParams();
    sceneFile = file ? file : "";
    setKeypadEnabled(true);
    return true;
}

void PKPopUpBase::onBackButtonReleased(engine::Ref*) {
    if (soundManager) soundManager->playEffect("audio/circle_button.mp3");
    if (auto* parent = dynamic_cast<RVBaseScene*>(getParent())) parent->popupDismissed();
    removeFromParent();
}
