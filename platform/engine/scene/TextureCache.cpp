/*
 * Keeps one texture per full path and loads missing ones either at once or through a loader
 * thread. An asynchronous request is shared by the queue and a poll posted to the main thread: the
 * loader fills in the image size, and the poll builds the texture and runs the callback. The
 * texture map and the resolved names are used on the main thread alone and need no lock. The mutex
 * guards the queue, the stop flag and a queued request's results.
 */
#include "engine/scene/TextureCache.h"

#include "PlatformInstances.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"

namespace engine {

// One asynchronous load, held jointly by the poll and, until it has been read, by the queue or the
// loader. The paths are set before queuing and not changed afterwards, so the loader reads them
// without the lock.
struct TextureCache::Request {
    std::string path;
    std::string fullPath;
    Callback callback;
    int framesLeft = 0;
    // Filled by the loader thread under the cache's mutex.
    bool done = false;
    bool ok = false;
    int width = 0, height = 0;
    std::condition_variable doneSignal;
};

namespace {
void postPoll(const std::function<void()>& fn) {
    Director::getInstance()->getScheduler()->performFunctionInMainThread(fn);
}
}  // namespace

TextureCache* TextureCache::getInstance() {
    return sharedInstance<PlatformInstances, TextureCache>([] { return new TextureCache(); });
}

// The thread uses this object's members and must be joined before they go; destroying a
// std::thread that is still joinable ends the program.
TextureCache::~TextureCache() { stopLoader(); }

// A width of 0 means the size is not known yet, and the header is read here on the calling thread.
// The first lookup also serves two requests queued for the same file: the second to complete gets
// the first one's texture.
Texture2D* TextureCache::cacheTexture(const std::string& fullPath, int width, int height) {
    if (Texture2D* cached = _textures.at(fullPath)) return cached;
    auto* texture = new Texture2D();
    bool ok =
        width > 0 ? texture->initWithSize(fullPath, width, height) : texture->initWithImageFile(fullPath);
    if (!ok) {
        texture->release();
        return nullptr;
    }
    _textures.insert(fullPath, texture);
    // Gives up the reference from new; the map's own reference keeps the texture alive from here
    // on.
    texture->release();
    return texture;
}

// Tries the name as a key, then as a name resolved earlier, which spares addImage a file lookup.
// When the lookup generation has changed, a name may lead to another file, so the remembered names
// are dropped first.
Texture2D* TextureCache::cachedByName(const std::string& path) {
    if (Texture2D* texture = _textures.at(path)) return texture;
    unsigned generation = FileUtils::getInstance()->getLookupGeneration();
    if (generation != _resolvedGeneration) {
        _resolvedNames.clear();
        _resolvedGeneration = generation;
    }
    auto it = _resolvedNames.find(path);
    return it == _resolvedNames.end() ? nullptr : _textures.at(it->second);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (Texture2D* cached = cachedByName(path)) return cached;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    ENGINE_FAIL_IF(fullPath.empty(), nullptr, "TextureCache::addImage: image not found: %s", path.c_str());
    Texture2D* texture = cacheTexture(fullPath, 0, 0);
    if (!texture) log("TextureCache::addImage: not a readable image: %s", path.c_str());
    // A path that is already the full path is found directly in _textures and needs no entry here.
    if (texture && fullPath != path) _resolvedNames[path] = fullPath;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, const Callback& callback) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (Texture2D* cached = fullPath.empty() ? nullptr : _textures.at(fullPath)) {
        if (callback) callback(cached);
        return;
    }
    auto request = std::make_shared<Request>();
    request->path = path;
    request->fullPath = fullPath;
    request->callback = callback;
    request->framesLeft = _latencyFrames;
    if (fullPath.empty()) {
        // This request is not queued, so ok stays false and the poll answers with null.
        request->done = true;  // nothing to read; still answered in a later frame
    } else {
        startLoader();
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(request);
        _wake.notify_one();
    }
    schedulePoll(request);
}

void TextureCache::schedulePoll(const std::shared_ptr<Request>& request) {
    // The queue lives in the director, which a rebuild destroys after this cache: a completion
    // never outlives the cache that asked for it.
    postPoll([request] { getInstance()->poll(request); });
}

// Runs once a frame on the main thread until the request is answered.
void TextureCache::poll(const std::shared_ptr<Request>& request) {
    // With a latency of 3, two polls repost themselves and the third goes on. With 0 the count
    // drops to -1 and the first poll goes on at once.
    if (--request->framesLeft > 0) {
        schedulePoll(request);
        return;
    }
    {
        std::unique_lock<std::mutex> lock(_mutex);
        if (_latencyFrames > 0) {
            // Blocks the main thread until the file has been read, so the frame of arrival depends
            // on the count alone.
            request->doneSignal.wait(lock, [&] { return request->done; });
        } else if (!request->done) {
            lock.unlock();
            schedulePoll(request);
            return;
        }
    }
    Texture2D* texture = nullptr;
    // The loader writes nothing to the request after setting done, so once done has been seen
    // under the lock the results can be read without it.
    if (request->ok) texture = cacheTexture(request->fullPath, request->width, request->height);
    if (!texture) log("TextureCache::poll: could not load image: %s", request->path.c_str());
    // The callback may remove the texture from the cache; this reference keeps it alive until the
    // callback returns.
    RefGuard keep(texture);
    if (request->callback) request->callback(texture);
}

void TextureCache::startLoader() {
    if (_loader.joinable()) return;
    _stopping = false;
    _loader = std::thread([this] { loaderMain(); });
}

// The flag is set under the mutex so that the loader cannot miss the wake-up between testing its
// condition and going to sleep. The join comes after the lock is released, because the loader
// needs the mutex to see the flag.
void TextureCache::stopLoader() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _wake.notify_all();
    }
    if (_loader.joinable()) _loader.join();
}

void TextureCache::loaderMain() {
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // Stopping comes before the queue: requests still waiting are left unread.
            if (_stopping) return;
            request = _queue.front();
            _queue.pop_front();
        }
        // Read without the lock, so the main thread can queue more requests during slow file
        // access.
        std::vector<unsigned char> data = readRegularFile(request->fullPath);
        int w = 0, h = 0;
        bool ok = Texture2D::readImageSize(data.data(), data.size(), &w, &h);
        std::lock_guard<std::mutex> lock(_mutex);
        request->ok = ok;
        request->width = w;
        request->height = h;
        request->done = true;
        request->doneSignal.notify_all();
        // Dropped before the lock goes, so the main thread's copy is the last: the request's
        // callback and what it holds are only ever destroyed there.
        request.reset();
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    if (Texture2D* t = _textures.at(path)) return t;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    return fullPath.empty() ? nullptr : _textures.at(fullPath);
}

// Erases by the texture's own path, which is the key cacheTexture used. A name still remembered
// for it does no harm: its lookup in _textures gives null and addImage loads the file again.
void TextureCache::removeTexture(Texture2D* texture) {
    if (texture) _textures.erase(texture->getPath());
}

void TextureCache::removeTextureForKey(const std::string& path) { removeTexture(getTextureForKey(path)); }

void TextureCache::removeAllTextures() {
    _textures.clear();
    _resolvedNames.clear();
}

size_t TextureCache::getTextureCount() const { return _textures.size(); }

}  // namespace engine
