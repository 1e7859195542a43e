/*
 * Looks up a node's tracks by walking a short list from the front, so the entries stay in the
 * order their timelines were first asked for. Reading through at() adds nothing, while operator[]
 * does.
 */
#include "scenefile/ScnSequenceTracks.h"

#include <algorithm>
#include <stdexcept>

namespace scenefile {

ScnSequenceTracks::const_iterator ScnSequenceTracks::find(int sequenceId) const {
    return std::find_if(_entries.begin(), _entries.end(),
                        [sequenceId](const Entry& entry) { return entry.first == sequenceId; });
}

ScnTrackMap& ScnSequenceTracks::operator[](int sequenceId) {
    for (auto& entry : _entries)
        if (entry.first == sequenceId) return entry.second;
    // Growing the list can move its entries, so references and iterators taken earlier no longer
    // hold.
    _entries.emplace_back(sequenceId, ScnTrackMap());
    return _entries.back().second;
}

const ScnTrackMap& ScnSequenceTracks::at(int sequenceId) const {
    auto it = find(sequenceId);
    if (it == end()) throw std::out_of_range("ScnSequenceTracks::at: no tracks for that timeline");
    return it->second;
}

}  // namespace scenefile
