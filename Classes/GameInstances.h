#pragma once

#include "engine/base/SharedInstance.h"

namespace scenefile {
class NodeLoaderLibrary;
class ScnLocalizationManager;
struct ScnReaderScales;
}  // namespace scenefile
class RVStringManager;
class UTSoundManager;
class UTUserDefaultsManager;
struct RVVisibleRectCache;
class UTToastNotification;
class PKGameDynamics;
class PKModelGameController;
class PKGlobalController;
struct RVXAdShownOverlay;
struct WBExecutorSettings;

// Every shared instance of the game, each declared once, here: each may use the ones above it
// and every one of the platform's. They are destroyed before the platform's.
using GameInstances =
    engine::SharedOrder<1, scenefile::NodeLoaderLibrary, scenefile::ScnLocalizationManager,
                        scenefile::ScnReaderScales, RVStringManager, UTSoundManager, UTUserDefaultsManager,
                        RVVisibleRectCache, UTToastNotification, PKGameDynamics, PKModelGameController,
                        PKGlobalController, RVXAdShownOverlay, WBExecutorSettings>;
