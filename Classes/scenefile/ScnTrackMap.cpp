/*
 * Keeps tracks in a list searched by name; insert() replaces in place, so names stay unique and
 * order is that of first insertion.
 */
#include "scenefile/ScnTrackMap.h"

namespace scenefile {

void ScnTrackMap::insert(const std::string& name, ScnSequenceProperty* track) {
    for (auto& entry : _entries) {
        if (entry.first == name) {
            entry.second = track;
            return;
        }
    }
    _entries.emplace_back(name, track);
}

const ScnTrackMap::Entry* ScnTrackMap::find(const std::string& name) const {
    for (const auto& entry : _entries)
        if (entry.first == name) return &entry;
    return nullptr;
}

// Null also comes back for a name stored with a null track; contains() tells the two apart.
ScnSequenceProperty* ScnTrackMap::at(const std::string& name) const {
    const Entry* entry = find(name);
    return entry ? entry->second.get() : nullptr;
}

bool ScnTrackMap::contains(const std::string& name) const { return find(name) != nullptr; }

}  // namespace scenefile
