#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "scenefile/ScnSequenceProperty.h"

namespace scenefile {

// The tracks of one node in one timeline by property name, kept in file order so that a
// timeline starts them the same way on every run.
class ScnTrackMap {
public:
    using Entry = std::pair<std::string, engine::RefPtr<ScnSequenceProperty>>;

    // A name already present keeps its place and takes the new track.
    void insert(const std::string& name, ScnSequenceProperty* track);
    // Null when there is no track of that name.
    ScnSequenceProperty* at(const std::string& name) const;
    bool contains(const std::string& name) const;
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    const Entry* find(const std::string& name) const;

    std::vector<Entry> _entries;
};

}  // namespace scenefile
