#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/base/Map.h"
#include "engine/scene/Texture2D.h"

namespace engine {

// Textures by full path. Asynchronous loads read the file on one loader thread; each request
// gets exactly one completion, on the main thread, in a later frame.
class TextureCache {
public:
    using Callback = std::function<void(Texture2D*)>;

    static TextureCache* getInstance();
    ~TextureCache();

    // Null when the file is missing or not an image.
    Texture2D* addImage(const std::string& path);
    // Already cached: the callback runs inside this call. Otherwise it runs in a later frame,
    // with the texture or null.
    void addImageAsync(const std::string& path, const Callback& callback);
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    size_t getTextureCount() const;

    // Scripted runs: completions arrive in the given frame after their request (1 = the next
    // frame), so that arrival times do not depend on the loader thread's speed. 0 turns it off.
    void setAsyncLatencyFrames(int frames) { _latencyFrames = frames; }

private:
    struct Request;

    TextureCache() = default;
    Texture2D* cacheTexture(const std::string& fullPath, int width, int height);
    void startLoader();
    void stopLoader();
    void loaderMain();
    void poll(const std::shared_ptr<Request>& request);
    void schedulePoll(const std::shared_ptr<Request>& request);

    Texture2D* cachedByName(const std::string& path);

    Map<std::string, Texture2D*> _textures;
    // Names already resolved to a key of _textures, valid for one generation of file lookups.
    std::unordered_map<std::string, std::string> _resolvedNames;
    unsigned _resolvedGeneration = 0;
    int _latencyFrames = 0;

    std::thread _loader;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Request>> _queue;
    bool _stopping = false;
};

}  // namespace engine
