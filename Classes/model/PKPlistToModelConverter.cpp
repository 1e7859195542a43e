/*
 * Walks the configuration's arrays and builds model records from them, reading the path-pool XML
 * files on the way. Each list method hands its array to parseEach, which calls the matching
 * single-record method per element: parseLevels leads through parseSingleLevel and parsePhases to
 * parseSinglePhase, which fetches the stage's pool. That fetch goes through s_poolScope when a
 * PoolScope is alive, so stages share one read, and parses the file afresh otherwise. Missing keys
 * and bad paths do not stop the parse; they leave -1, an empty value or a shorter pool.
 */
#include "model/PKPlistToModelConverter.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Cell numbers run from 0 to 24, and parsePaths drops a path that leaves this range. The log text
// there spells out the 24, so change both together.
const int kBoardCells = 25;

// The innermost live scope, or null outside any. It has no lock, so scopes and parsing belong on
// one thread at a time.
PKPlistToModelConverter::PoolScope* s_poolScope = nullptr;

// Returns a copy in both cases, so a stage's paths outlive the scope that cached them.
std::vector<PKPath> poolPaths(const std::string& fileName) {
    return s_poolScope ? s_poolScope->paths(fileName) : PKPlistToModelConverter::parsePaths(fileName);
}

// The array under key, or null when the key is absent; a value of another kind counts as absent.
const ValueVector* arrayForKey(const ValueMap& dict, const char* key) {
    auto it = dict.find(key);
    if (it == dict.end()) return nullptr;
    ENGINE_FAIL_IF(it->second.getType() != Value::Type::VECTOR, nullptr,
                   "Configuration key '%s' does not hold an array: ignored", key);
    return &it->second.asValueVector();
}

// Keeps an element's place in its list even when it is not a dictionary, so numbering holds.
const ValueMap& dictionaryAt(const ValueVector& values, size_t index, const char* what) {
    const Value& value = values[index];
    if (value.getType() != Value::Type::MAP)
        engine::log("Configuration %s %d is not a dictionary: read as empty", what, static_cast<int>(index));
    return value.asValueMap();
}

// parseOne runs once per element, so the result has the same length and order as values: a bad
// second entry of three becomes an empty record and the third stays third.
template <typename Record>
std::vector<Record> parseEach(const ValueVector& values, const char* what,
                              Record (*parseOne)(const ValueMap&)) {
    std::vector<Record> result;
    for (size_t i = 0; i < values.size(); ++i) result.push_back(parseOne(dictionaryAt(values, i, what)));
    return result;
}

std::vector<std::string> stringsForKey(const ValueMap& dict, const char* key) {
    const ValueVector* values = arrayForKey(dict, key);
    return values ? PKPlistToModelConverter::buildStringVector(*values) : std::vector<std::string>();
}

int readStepNumber(const std::string& field) {
    // strtol rather than atoi: a long run of digits must not overflow.
    long value = std::strtol(field.c_str(), nullptr, 10);
    // Matters where long is wider than int; strtol itself already limits the value to the range of
    // long. A clamped number lies off the board, so parsePaths drops its path.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool isBlank(const std::string& text) {
    // unsigned char keeps bytes above 127 from reaching isspace as negative numbers, which it does
    // not accept. Empty text counts as blank.
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

// The result points into the XML document, so it is valid only while that document lives. A
// missing child and one without text both give empty text rather than null, which splitSteps needs
// to build its string.
const char* textOf(const tinyxml2::XMLElement* parent, const char* childName) {
    const tinyxml2::XMLElement* child = parent->FirstChildElement(childName);
    const char* text = child ? child->GetText() : nullptr;
    return text ? text : "";
}

}  // namespace

// Scopes nest: the new one remembers the current one and the destructor restores it, so they must
// end in reverse order of creation, as local variables do.
PKPlistToModelConverter::PoolScope::PoolScope() : _outer(s_poolScope) { s_poolScope = this; }

PKPlistToModelConverter::PoolScope::~PoolScope() { s_poolScope = _outer; }

const std::vector<PKPath>& PKPlistToModelConverter::PoolScope::paths(const std::string& fileName) {
    auto it = _pools.find(fileName);
    // An empty pool is cached too, so a file that gives no paths is tried once per scope. The
    // returned reference stays valid while later pools are added, because std::map does not move
    // its entries, but it ends with the scope.
    if (it == _pools.end()) it = _pools.emplace(fileName, parsePaths(fileName)).first;
    return it->second;
}

std::vector<PKLevel> PKPlistToModelConverter::parseLevels(const ValueVector& levels) {
    return parseEach(levels, "level", &parseSingleLevel);
}

PKLevel PKPlistToModelConverter::parseSingleLevel(const ValueMap& level) {
    int ordinal = gatherIntForKey(level, "ordinal");
    int price = gatherIntForKey(level, "price");
    std::string title = gatherStringForKey(level, "title");
    std::string indicator = gatherStringForKey(level, "res_level_indicator");

    PKLevel result;
    result.setOrdinal(ordinal);
    result.setPrice(price);
    result.setTitle(title);
    result.setResLevelIndicator(indicator);
    if (const ValueVector* phases = arrayForKey(level, "phases")) result.setPhases(parsePhases(*phases));
    return result;
}

std::vector<PKPhase> PKPlistToModelConverter::parsePhases(const ValueVector& phases) {
    return parseEach(phases, "stage", &parseSinglePhase);
}

PKPhase PKPlistToModelConverter::parseSinglePhase(const ValueMap& phase) {
    int memoryLives = gatherIntForKey(phase, "memory_lives");
    int bonusDuration = gatherIntForKey(phase, "bonus_duration");
    int numberOfBonus = gatherIntForKey(phase, "n_bonus");
    int timeLimit = gatherIntForKey(phase, "time_limit");
    int pathSize = gatherIntForKey(phase, "path_size");
    int numberOfPaths = gatherIntForKey(phase, "n_paths");
    int extraType = gatherIntForKey(phase, "extra_type");
    int ordinal = gatherIntForKey(phase, "ordinal");
    int type = gatherIntForKey(phase, "type");
    int coins = gatherIntForKey(phase, "pomkin_coins");
    std::string title = gatherStringForKey(phase, "title");
    std::string stageIndicator = gatherStringForKey(phase, "res_stage_indicator");

    engine::log("Parsing level %d with number of paths: %d", ordinal, numberOfPaths);

    PKPhase result;
    result.setMemoryLives(memoryLives);
    result.setBonusDurationInSeconds(bonusDuration);
    result.setNumberOfBonus(numberOfBonus);
    result.setTimeLimitInSeconds(timeLimit);
    result.setPathSize(pathSize);
    result.setNumberOfPaths(numberOfPaths);
    result.setOrdinal(ordinal);
    result.setTitle(title);
    result.setPomkinCoins(coins);
    result.setResStageIndicator(stageIndicator);

    // -1 means no path_size key, so the stage keeps an empty pool. A size of 5 reads
    // path_pools/5_steps_pool.xml; the number only picks the file, and path lengths are not
    // compared with it.
    if (pathSize != -1)
        result.setPaths(poolPaths("path_pools/" + std::to_string(pathSize) + "_steps_pool.xml"));

    // type is a plain int, so the overload that checks the range runs: 7 is stored as -1.
    result.setPhaseType(type);
    result.setExtraHardType(extraType);

    result.setResBg640960(gatherStringForKey(phase, "res_bg_640_960"));
    result.setResBg15362048(gatherStringForKey(phase, "res_bg_1536_2048"));
    result.setResBg6401136(gatherStringForKey(phase, "res_bg_640_1136"));
    result.setResStepOver(gatherStringForKey(phase, "res_step_over"));
    result.setResStepNormal(gatherStringForKey(phase, "res_step_normal"));
    result.setResStepStart(gatherStringForKey(phase, "res_step_start"));
    result.setResStepEnd(gatherStringForKey(phase, "res_step_end"));

    result.setVectorResObjects(stringsForKey(phase, "res_objects"));
    result.setVectorResTvNormal(stringsForKey(phase, "res_tv_normal"));
    result.setVectorResTvGood(stringsForKey(phase, "res_tv_good"));
    result.setVectorResTvBad(stringsForKey(phase, "res_tv_bad"));
    result.setVectorResCoin(stringsForKey(phase, "res_coin"));
    result.setVectorResHazards(stringsForKey(phase, "res_objects_bad"));
    return result;
}

std::vector<PKAccelerator> PKPlistToModelConverter::parseAccelerators(const ValueVector& accelerators) {
    return parseEach(accelerators, "accelerator", &parseSingleAccelerator);
}

PKAccelerator PKPlistToModelConverter::parseSingleAccelerator(const ValueMap& accelerator) {
    int price = gatherIntForKey(accelerator, "price");
    std::string name = gatherStringForKey(accelerator, "name");
    PKAccelerator result;
    result.setPrice(price);
    result.setName(name);
    return result;
}

int PKPlistToModelConverter::gatherIntForKey(const ValueMap& dict, const std::string& key) {
    auto it = dict.find(key);
    return it == dict.end() ? -1 : it->second.asInt();
}

std::string PKPlistToModelConverter::gatherStringForKey(const ValueMap& dict, const std::string& key) {
    auto it = dict.find(key);
    return it == dict.end() ? std::string() : it->second.asString();
}

std::vector<std::string> PKPlistToModelConverter::buildStringVector(const ValueVector& values) {
    std::vector<std::string> result;
    for (const Value& value : values) result.push_back(value.asString());
    return result;
}

std::vector<int> PKPlistToModelConverter::splitSteps(const std::string& text) {
    std::vector<int> steps;
    size_t start = 0;
    // Each comma closes one field, and start moves just past it. For 3,8 followed by a comma and a
    // line break, the loop adds 3 and 8 and leaves only the line break; for 3,,8 the empty middle
    // field adds a 0.
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        steps.push_back(readStepNumber(text.substr(start, comma - start)));
        start = comma + 1;
    }
    // Line breaks after a trailing comma are layout, not a step 0.
    std::string last = text.substr(start);
    if (!isBlank(last)) steps.push_back(readStepNumber(last));
    return steps;
}

std::vector<PKPath> PKPlistToModelConverter::parsePaths(const std::string& fileName) {
    std::vector<PKPath> paths;
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance()->getDataFromFile(fileName);
    if (bytes.empty()) return paths;

    // Whitespace is kept in the text, so line breaks inside STEPS reach splitSteps, where strtol
    // skips those that lead a number.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS)
        engine::log("Path pool %s is not well-formed XML: %s", fileName.c_str(), document.ErrorName());
    const tinyxml2::XMLElement* root = document.FirstChildElement("PATTERNS");
    if (!root) return paths;

    for (const tinyxml2::XMLNode* node = root->FirstChildElement("PATTERN"); node;
         node = node->NextSibling()) {
        // Comments and stray text between patterns carry no path.
        const tinyxml2::XMLElement* pattern = node->ToElement();
        if (!pattern) continue;
        const char* id = textOf(pattern, "ID");
        std::vector<int> steps = splitSteps(textOf(pattern, "STEPS"));
        if (steps.empty()) {
            engine::log("Path pool %s: path %s has no steps: dropped", fileName.c_str(), id);
            continue;
        }
        // One bad step drops the whole path, not just that step: 3,24 is kept and 3,25 is not.
        // This also catches the numbers clamped by readStepNumber.
        if (!std::all_of(steps.begin(), steps.end(),
                         [](int step) { return step >= 0 && step < kBoardCells; })) {
            engine::log("Path pool %s: path %s has a step outside 0..24: dropped", fileName.c_str(), id);
            continue;
        }
        PKPath path;
        path.setNumberOfSteps(static_cast<int>(steps.size()));
        path.setSteps(steps);
        paths.push_back(path);
    }
    return paths;
}
