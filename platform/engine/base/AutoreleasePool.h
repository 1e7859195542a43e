#pragma once

#include <vector>

namespace engine {

class Ref;

// One pool for the main thread, drained by Director::mainLoop at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    ~AutoreleasePool();

    void addObject(Ref* object);
    // Releases every object handed over so far; objects autoreleased while draining wait for
    // the next drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace engine
