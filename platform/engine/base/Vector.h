/*
 * Wraps std::vector so that each stored non-null pointer accounts for one retain, duplicates
 * included. Adding retains before storing, and removing takes the pointer out before releasing it,
 * because a release may destroy the object and run code that comes back to this list. Null entries
 * are allowed and carry no reference. Moves and swaps carry the references along without touching
 * the counts.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// Retaining list of Ref pointers: adding retains, removing releases.
template <class T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
    ~Vector() { clear(); }
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // Retains the new contents first; the old ones are released when `copy` goes out of
            // scope holding them.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
            other._data.clear();
        }
        return *this;
    }

    void pushBack(T object) {
        if (object) object->retain();
        _data.push_back(object);
    }
    void insert(size_t index, T object) {
        if (object) object->retain();
        _data.insert(_data.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    // Removes the first match only; an object added twice stays in the list once. An absent object
    // is ignored.
    void eraseObject(T object) {
        auto it = std::find(_data.begin(), _data.end(), object);
        if (it != _data.end()) {
            _data.erase(it);
            if (object) object->release();
        }
    }
    iterator erase(iterator it) {
        T object = *it;
        auto next = _data.erase(it);
        if (object) object->release();
        return next;
    }
    void erase(size_t index) { erase(_data.begin() + static_cast<std::ptrdiff_t>(index)); }
    void popBack() {
        if (_data.empty()) return;
        T object = _data.back();
        _data.pop_back();
        if (object) object->release();
    }
    void clear() {
        // The list is already empty when the first release runs, so a destructor that looks at it
        // finds no half-released entries.
        std::vector<T> old;
        old.swap(_data);
        for (T object : old)
            if (object) object->release();
    }
    void replace(size_t index, T object) {
        // Retained before the old entry is released: replacing an object with itself must not drop
        // its count to zero in between.
        if (object) object->retain();
        T old = _data[index];
        _data[index] = object;
        if (old) old->release();
    }

    // Throws std::out_of_range on a bad index, while front() and back() need a list that isn't
    // empty.
    T at(size_t index) const { return _data.at(index); }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    bool contains(T object) const { return std::find(_data.begin(), _data.end(), object) != _data.end(); }
    // Gives the first match, or -1 when absent.
    long getIndex(T object) const {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }
    void swap(Vector& other) { _data.swap(other._data); }
    void reserve(size_t n) { _data.reserve(n); }

    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }
    const std::vector<T>& data() const { return _data; }
    // Sorting keeps the references as they are.
    template <class Compare>
    void stableSort(Compare cmp) {
        std::stable_sort(_data.begin(), _data.end(), cmp);
    }

private:
    // For pointers just copied from another list, which hold no references of their own yet.
    void retainAll() {
        for (T object : _data)
            if (object) object->retain();
    }
    std::vector<T> _data;
};

}  // namespace engine
