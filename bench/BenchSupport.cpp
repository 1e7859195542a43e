/*
 * Replaces the global operator new and delete with versions that keep a running total and a peak
 * of heap bytes, and sets up or tears down the engine around a benchmark. Memory taken by calling
 * malloc directly is not in the figures.
 */
#include "BenchSupport.h"

#include <malloc.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <new>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/SharedInstance.h"
#include "engine/io/FileUtils.h"

namespace {

// Constant-initialised, so allocations made by other static constructors before main() are counted
// properly.
std::atomic<size_t> s_current{0};
std::atomic<size_t> s_peak{0};
// Off while a timed benchmark that reports no heap figure runs, so it pays only for malloc.
std::atomic<bool> s_metering{true};

void* counted(size_t size) {
    // A request for zero bytes must still give a distinct non-null pointer, which malloc(0) does
    // not promise.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (!s_metering.load(std::memory_order_relaxed)) return p;
    // Counts the block's usable size, not the size asked for; uncounted() can ask for the same
    // number again, so no header is needed.
    size_t now = s_current += malloc_usable_size(p);
    size_t peak = s_peak.load();
    // A failed exchange loads the current peak into `peak`. With now = 150 and peak = 100, if
    // another thread stores 180 first, the retry sees 180 and stops.
    while (now > peak && !s_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void uncounted(void* p) {
    if (!p) return;
    // The size has to be read before free(), while the block is still valid.
    if (s_metering.load(std::memory_order_relaxed)) s_current -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(size_t size) { return counted(size); }
void* operator new[](size_t size) { return counted(size); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
// The size argument is ignored, since the meter works in usable sizes.
void operator delete(void* p, size_t) noexcept { uncounted(p); }
void operator delete[](void* p, size_t) noexcept { uncounted(p); }

namespace bench {

size_t currentHeap() { return s_current; }
size_t peakHeap() { return s_peak; }
void resetPeakHeap() { s_peak = s_current.load(); }

// Remembering the earlier state lets these nest: an inner one restores "off", and only the
// outermost turns the meter on again.
HeapMeterOff::HeapMeterOff() : _was(s_metering.exchange(false)) {}
HeapMeterOff::~HeapMeterOff() { s_metering = _was; }

CleanEngine::CleanEngine() {
    engine::rebuildSharedInstances();
    char pattern[] = "/tmp/vudi-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    _data = std::string(dir ? dir : "/tmp") + "/";
    setUp();
}

void CleanEngine::restart() {
    // Pooled objects go first, while the old instances still exist; the second clear takes what
    // the rebuild left in the pool.
    engine::AutoreleasePool::getInstance()->clear();
    engine::rebuildSharedInstances();
    engine::AutoreleasePool::getInstance()->clear();
    setUp();
}

void CleanEngine::setUp() {
    // Swallows log lines, so that printing does not count in the timings.
    engine::setLogSink([](const std::string&) {});
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(VUDI_PACKAGE_DIR);
    files->setWritablePath(_data);
    files->setSearchPaths({"Published-Mobile/resources-phonehd", "Published-Mobile"});
    engine::GLView* view = engine::GLView::create("bench");
    view->setFrameSize(640, 1136);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_WIDTH);
    engine::Director::getInstance()->setOpenGLView(view);
}

CleanEngine::~CleanEngine() {
    engine::AutoreleasePool::getInstance()->clear();
    engine::rebuildSharedInstances();
    engine::AutoreleasePool::getInstance()->clear();
    std::error_code ec;
    std::filesystem::remove_all(_data, ec);
}

}  // namespace bench
