#pragma once

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "framework/RVBaseScene.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"

struct PKVideoRow;

// The movie library: the three bonus videos in a vertical list, each locked until its movie
// item is owned; an owned one is played full screen by the phone platform.
class PKMovieLibraryScene : public RVBaseScene,
                            public scenefile::ScnSelectorResolver,
                            public scenefile::ScnMemberVariableAssigner,
                            public scenefile::NodeLoaderListener {
public:
    static constexpr int kSceneFileZOrder = 5;
    static constexpr int kVideos = 3;

    ENGINE_CREATE_FUNC(PKMovieLibraryScene)
    // A new scene whose only child is a new library.
    static engine::Scene* createScene();

    bool setupViews() override;
    void onBackButtonReleased(engine::Ref* sender) override;

    void btnBackCallback(engine::Ref* sender, unsigned int controlEvent);
    void btnVideo1Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnVideo2Callback(engine::Ref* sender, unsigned int controlEvent);
    void btnVideo3Callback(engine::Ref* sender, unsigned int controlEvent);
    // Player events 0 to 3, as debug lines; nothing registers it.
    void _videoPlayerListener(engine::Ref* sender, int event);

    scenefile::SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* target, const char* name) override;
    scenefile::SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignScnMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, scenefile::NodeLoader* loader) override;

    // Video 1 to 3.
    engine::Node* getLockedCover(int video) const;
    engine::ScrollView* getScrollView() const { return _scrollView; }

private:
    void playVideo(const PKVideoRow& row);
    void bindScrollView(engine::Node* node);

    engine::RefPtr<engine::Node> lockedCovers[kVideos];
    engine::RefPtr<engine::ScrollView> _scrollView;
};
