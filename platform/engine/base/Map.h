/*
 * Wraps std::map and holds one reference for each non-null value stored. Changes to the container
 * come before the releases they cause, because a release can run a destructor that reaches back
 * into the map.
 */
#pragma once

#include <map>
#include <vector>

namespace engine {

// Retaining map of keys to Ref pointers: inserting retains, erasing releases.
template <class K, class V>
class Map {
public:
    using const_iterator = typename std::map<K, V>::const_iterator;

    Map() = default;
    Map(const Map& other) : _data(other._data) {
        for (auto& kv : _data)
            if (kv.second) kv.second->retain();
    }
    Map& operator=(const Map& other) {
        if (this != &other) {
            // The copy retains the new values before its destructor releases the old ones, so
            // objects held by both maps survive.
            Map copy(other);
            _data.swap(copy._data);
        }
        return *this;
    }
    ~Map() { clear(); }

    void insert(const K& key, V object) {
        // Retaining first keeps the object alive when the same pointer is inserted again under its
        // key and the map held the last reference.
        if (object) object->retain();
        auto it = _data.find(key);
        if (it != _data.end()) {
            V old = it->second;
            it->second = object;
            if (old) old->release();
        } else {
            _data.emplace(key, object);
        }
    }
    V at(const K& key) const {
        auto it = _data.find(key);
        // Null means a missing key or a stored null; contains tells them apart.
        return it == _data.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _data.count(key) != 0; }
    void erase(const K& key) {
        auto it = _data.find(key);
        if (it == _data.end()) return;
        V old = it->second;
        _data.erase(it);
        if (old) old->release();
    }
    void clear() {
        std::map<K, V> old;
        // Destructors run by the loop see an empty map, and whatever they insert stays.
        old.swap(_data);
        for (auto& kv : old)
            if (kv.second) kv.second->release();
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        for (auto& kv : _data) out.push_back(kv.first);
        return out;
    }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

private:
    std::map<K, V> _data;
};

}  // namespace engine
