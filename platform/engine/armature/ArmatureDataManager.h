#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// One animation of an armature as the exported file gives it.
struct ArmatureAnimationData {
    std::string name;
    float duration = 0;  // seconds
    bool loop = false;
};

struct ArmatureData {
    std::string name;
    std::vector<ArmatureAnimationData> animations;
};

// The armatures of the exported animation files registered so far, by armature name. A file is
// JSON: {"armatures":[{"name":..., "animations":[{"name":..., "duration":s, "loop":b}]}]}.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // Reads the file once (later calls with the same name do nothing); answers whether its
    // armatures are registered. A missing or malformed file, or one with a loop shorter than
    // 1 ms, logs and registers nothing. A name already registered keeps its data, with a log line.
    bool addArmatureFileInfo(const std::string& file);
    // Null when no registered file holds an armature of that name.
    const ArmatureData* getArmatureData(const std::string& name) const;
    bool isFileRegistered(const std::string& file) const { return _files.count(file) != 0; }

private:
    bool parse(const std::string& file, const std::string& text, std::vector<ArmatureData>& out) const;

    std::set<std::string> _files;
    std::map<std::string, ArmatureData> _armatures;
};

}  // namespace engine
