#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "scenefile/ScnTrackMap.h"

namespace scenefile {

// The tracks of one node by timeline id. A node is animated in a few timelines at most, so a
// short list serves where a hash table would cost a table per node.
class ScnSequenceTracks {
public:
    using Entry = std::pair<int, ScnTrackMap>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // The timeline's tracks, made empty when it has none yet.
    ScnTrackMap& operator[](int sequenceId);
    // Throws std::out_of_range when the timeline has no tracks, as a map's at() does.
    const ScnTrackMap& at(int sequenceId) const;
    const_iterator find(int sequenceId) const;
    size_t count(int sequenceId) const { return find(sequenceId) == end() ? 0 : 1; }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace scenefile
