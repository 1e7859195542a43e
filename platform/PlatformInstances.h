#pragma once

#include "engine/base/SharedInstance.h"

namespace engine {
class AutoreleasePool;
class FileUtils;
struct DeviceState;
class UserDefault;
class SecretStore;
class Director;
struct ActiveTouches;
class NotificationCenter;
class TextureCache;
class SpriteFrameCache;
class AnimationCache;
struct ParticleDescriptions;
struct BMFontConfigurations;
class ArmatureDataManager;
struct MenuItemFontDefaults;
class AudioEngine;
class HttpClient;
}  // namespace engine
namespace bridge {
struct BridgeState;
}
namespace store {
class StoreInventory;
}

namespace engine {

// Every shared instance of the platform layer, each declared once, here: each may use the ones
// above it while it lives and while it is destroyed.
using PlatformInstances =
    SharedOrder<0, AutoreleasePool, FileUtils, DeviceState, UserDefault, SecretStore, Director, ActiveTouches,
                NotificationCenter, TextureCache, SpriteFrameCache, AnimationCache, ParticleDescriptions,
                BMFontConfigurations, ArmatureDataManager, MenuItemFontDefaults, AudioEngine, HttpClient,
                bridge::BridgeState, store::StoreInventory>;

}  // namespace engine
