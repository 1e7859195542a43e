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

ScnSequenceProperty* ScnTrackMap::at(const std::string& name) const {
    for (const auto& entry : _entries)
        if (entry.first == name) return entry.second;
    return nullptr;
}

bool ScnTrackMap::contains(const std::string& name) const {
    for (const auto& entry : _entries)
        if (entry.first == name) return true;
    return false;
}

}  // namespace scenefile
