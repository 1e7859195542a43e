/*
 * Feeds the converter hand-built dictionaries, arrays, step texts and pool files, and checks the
 * levels, stages, accelerators and paths that come out. The tests begin with single fields, go on
 * to a whole stage and end with the pools and lists that stages and levels are made of. A stage's
 * path_size picks the pool file to read, so a test that expects paths writes that file before it
 * parses the stage. Input that cannot be used is dropped or read as a default, and several tests
 * check the log line that reports it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTest.h"
#include "model/PKPlistToModelConverter.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The id names the path in the log when it is dropped. The steps go in as raw text, so a test can
// pass malformed ones.
std::string pattern(const std::string& id, const std::string& steps) {
    return "<PATTERN><ID>" + id + "</ID><STEPS>" + steps + "</STEPS></PATTERN>";
}

// Reduces paths to plain numbers, so that a whole pool can be compared in one check, order
// included.
std::vector<std::vector<int>> stepsOf(const std::vector<PKPath>& paths) {
    std::vector<std::vector<int>> result;
    for (const PKPath& p : paths) result.push_back(p.getSteps());
    return result;
}

// Gives the index of the first line that contains `part`, or the number of lines if none does, so
// the result has to be checked before it is used as an index.
size_t indexOf(const std::vector<std::string>& lines, const std::string& part) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return i;
    return lines.size();
}

}  // namespace

class Converter : public ModelTest {};

TEST_F(Converter, IntegerAndTextFieldsFollowTheEngineReading) {
    // Reading an integer from text stops at the first character that is not part of it: "12abc"
    // gives 12 and "abc" gives 0. Fractions are cut toward zero, so -2.9 gives -2. An array or a
    // dictionary under the key gives 0, while an absent key gives -1, so the two can be told apart
    // by the integer but not by the text, which is empty in both.
    const struct {
        Value value;
        int asInteger;
        std::string asText;
    } cases[] = {
        {Value(12), 12, "12"},         {Value("12"), 12, "12"},
        {Value("12abc"), 12, "12abc"}, {Value("abc"), 0, "abc"},
        {Value(2.9), 2, "2.9"},        {Value(-2.9), -2, "-2.9"},
        {Value(true), 1, "true"},      {Value(false), 0, "false"},
        {array({Value(5)}), 0, ""},    {Value(dict({{"a", Value(1)}})), 0, ""},
    };
    for (const auto& c : cases) {
        ValueMap d = dict({{"k", c.value}});
        EXPECT_EQ(PKPlistToModelConverter::gatherIntForKey(d, "k"), c.asInteger) << c.value.getDescription();
        EXPECT_EQ(PKPlistToModelConverter::gatherStringForKey(d, "k"), c.asText) << c.value.getDescription();
    }
    ValueMap d = dict({{"Key", Value(3)}});
    EXPECT_EQ(PKPlistToModelConverter::gatherIntForKey(d, "key"), -1);  // keys match case and all
    EXPECT_EQ(PKPlistToModelConverter::gatherStringForKey(d, "key"), "");
}

TEST_F(Converter, AbsentKeysGiveTheirDefaults) {
    // One key is present here, to show that the others still get their defaults one by one.
    PKLevel level = PKPlistToModelConverter::parseSingleLevel(dict({{"ordinal", Value(2)}}));
    EXPECT_EQ(level.getOrdinal(), 2);
    EXPECT_EQ(level.getPrice(), -1);
    EXPECT_EQ(level.getTitle(), "");
    EXPECT_EQ(level.getResLevelIndicator(), "");
    EXPECT_TRUE(level.getPhases().empty());

    PKPhase phase = PKPlistToModelConverter::parseSinglePhase(ValueMap());
    // The casts let the two enum fields join the list: they too hold -1 when their key is absent,
    // which code that switches on them has to expect.
    for (int v :
         {phase.getMemoryLives(), phase.getBonusDurationInSeconds(), phase.getNumberOfBonus(),
          phase.getTimeLimitInSeconds(), phase.getNumberOfPaths(), phase.getOrdinal(), phase.getPomkinCoins(),
          static_cast<int>(phase.getPhaseType()), static_cast<int>(phase.getExtraHardType())})
        EXPECT_EQ(v, -1);
    for (const std::string& s :
         {phase.getTitle(), phase.getResStageIndicator(), phase.getResBg6401136(), phase.getResStepNormal(),
          phase.getResStepOver(), phase.getResStepStart(), phase.getResStepEnd()})
        EXPECT_EQ(s, "");
    for (const auto& list :
         {phase.getVectorResObjects(), phase.getVectorResTvNormal(), phase.getVectorResTvGood(),
          phase.getVectorResTvBad(), phase.getVectorResCoin(), phase.getVectorResHazards()})
        EXPECT_TRUE(list.empty());
    EXPECT_TRUE(phase.getPaths().empty());

    PKAccelerator accelerator = PKPlistToModelConverter::parseSingleAccelerator(ValueMap());
    EXPECT_EQ(accelerator.getPrice(), -1);
}

TEST_F(Converter, EveryStageKeyReachesItsOwnField) {
    // The pool's number has to equal the path_size of the stage below, or the stage would not find
    // this file.
    writePool(4, pattern("a", "0,1,2,7"));
    // Most values differ from each other, so a key read into the wrong field is likely to fail a
    // check. The type is given as the text "3" and still becomes the enum value, as integer fields
    // accept text.
    ValueMap stage = dict({
        {"memory_lives", Value(1)},
        {"bonus_duration", Value(2)},
        {"n_bonus", Value(3)},
        {"time_limit", Value(4)},
        {"path_size", Value(4)},
        {"n_paths", Value(6)},
        {"extra_type", Value(0)},
        {"ordinal", Value(8)},
        {"type", Value("3")},
        {"pomkin_coins", Value(10)},
        {"title", Value("Soup")},
        {"res_stage_indicator", Value("si.png")},
        {"res_bg_640_1136", Value("bg.png")},
        {"res_step_over", Value("over.png")},
        {"res_step_normal", Value("normal.png")},
        {"res_step_start", Value("start.png")},
        {"res_step_end", Value("end.png")},
        {"res_objects", array({Value("o1.png"), Value("o2.png")})},
        {"res_tv_normal", array({Value("n.png")})},
        {"res_tv_good", array({Value("g.png")})},
        {"res_tv_bad", array({Value("b.png")})},
        {"res_coin", array({Value("c.png"), Value(7)})},
        {"res_objects_bad", array({})},
    });
    PKPhase phase = PKPlistToModelConverter::parseSinglePhase(stage);
    EXPECT_EQ(phase.getMemoryLives(), 1);
    EXPECT_EQ(phase.getBonusDurationInSeconds(), 2);
    EXPECT_EQ(phase.getNumberOfBonus(), 3);
    EXPECT_EQ(phase.getTimeLimitInSeconds(), 4);
    // This is the configured n_paths and not the size of the pool: it says 6 while getPaths()
    // holds one path. Loops over the paths must go by the list.
    EXPECT_EQ(phase.getNumberOfPaths(), 6);
    EXPECT_EQ(phase.getExtraHardType(), EXTRA_HARD_TYPE_VARIANT);
    EXPECT_EQ(phase.getOrdinal(), 8);
    EXPECT_EQ(phase.getPhaseType(), PHASE_TYPE_REPEAT);
    EXPECT_EQ(phase.getPomkinCoins(), 10);
    EXPECT_EQ(phase.getTitle(), "Soup");
    EXPECT_EQ(phase.getResStageIndicator(), "si.png");
    EXPECT_EQ(phase.getResBg6401136(), "bg.png");
    EXPECT_EQ(phase.getResStepOver(), "over.png");
    EXPECT_EQ(phase.getResStepNormal(), "normal.png");
    EXPECT_EQ(phase.getResStepStart(), "start.png");
    EXPECT_EQ(phase.getResStepEnd(), "end.png");
    EXPECT_EQ(phase.getVectorResObjects(), (std::vector<std::string>{"o1.png", "o2.png"}));
    EXPECT_EQ(phase.getVectorResTvNormal(), (std::vector<std::string>{"n.png"}));
    EXPECT_EQ(phase.getVectorResTvGood(), (std::vector<std::string>{"g.png"}));
    EXPECT_EQ(phase.getVectorResTvBad(), (std::vector<std::string>{"b.png"}));
    // A number in a list of names is turned into text and not skipped, so 7 becomes "7" and keeps
    // its place.
    EXPECT_EQ(phase.getVectorResCoin(), (std::vector<std::string>{"c.png", "7"}));
    EXPECT_TRUE(phase.getVectorResHazards().empty());
    EXPECT_EQ(stepsOf(phase.getPaths()), (std::vector<std::vector<int>>{{0, 1, 2, 7}}));
    EXPECT_TRUE(log.contains("Parsing level 8 with number of paths: 6"));
}

TEST_F(Converter, StepsTextsSplitAtCommas) {
    const struct {
        const char* text;
        std::vector<int> steps;
    } cases[] = {
        {"3,8,13,18,", {3, 8, 13, 18}},
        {"3,,8", {3, 0, 8}},
        {"3, 8", {3, 8}},
        {"x,3", {0, 3}},
        {"7", {7}},
        {"-4,+2", {-4, 2}},
        {"\n  3,8\n", {3, 8}},
        // Layout after the last comma adds no step.
        {"3,8,\n", {3, 8}},
        {"3,8,\n    ", {3, 8}},
        {"", {}},
        {"99999999999999", {2147483647}},
    };
    // An empty part between two commas counts as step 0, so "3,,8" has three steps, and so does a
    // part without a number, as in "x,3". White space before a number is skipped and a sign is
    // accepted. A number too large for an int ends at 2147483647. The board's range is not checked
    // at this point: -4 passes here, while parsePaths drops a path with a negative step.
    for (const auto& c : cases) EXPECT_EQ(PKPlistToModelConverter::splitSteps(c.text), c.steps) << c.text;
}

TEST_F(Converter, PoolFilesAreReadPatternByPattern) {
    // The note, the ID outside a pattern, the comment and the stray text are passed over without
    // disturbing the patterns around them. Among the patterns, p2 ends with a comma and a line
    // break, p5 mixes a good step with a bad one, and p6 starts below 0.
    writePool(5, "<NOTE>skip me</NOTE><ID>x</ID>\n" + pattern("p1", "0,1,2") + "\n  <!-- a comment -->\n" +
                     pattern("p2", "3,8,\n") + "stray text" + pattern("p3", "24") +
                     "<PATTERN><ID>p4</ID></PATTERN>" + pattern("p5", "4,25") + pattern("p6", "-1,0") +
                     "<PATTERN><STEPS>9</STEPS></PATTERN>");
    std::vector<PKPath> paths = PKPlistToModelConverter::parsePaths("path_pools/5_steps_pool.xml");
    // One bad step drops the whole path: p5 loses its 4 together with the 25. The highest step
    // allowed is 24, as p3 shows. The last pattern has no ID and is kept all the same.
    EXPECT_EQ(stepsOf(paths), (std::vector<std::vector<int>>{{0, 1, 2}, {3, 8}, {24}, {9}}));
    // Steps off the board or no steps at all make a path that cannot be played.
    EXPECT_TRUE(log.contains("Path pool path_pools/5_steps_pool.xml: path p4 has no steps: dropped"));
    EXPECT_TRUE(
        log.contains("Path pool path_pools/5_steps_pool.xml: path p5 has a step outside 0..24: dropped"));
    EXPECT_TRUE(
        log.contains("Path pool path_pools/5_steps_pool.xml: path p6 has a step outside 0..24: dropped"));
}

TEST_F(Converter, PoolFilesWithoutPatternsGiveAnEmptyPool) {
    // The first file has another root element, the second is empty and the third lacks its closing
    // tag.
    writePackageFile("path_pools/1_steps_pool.xml", "<OTHER><PATTERN><STEPS>1</STEPS></PATTERN></OTHER>");
    writePackageFile("path_pools/2_steps_pool.xml", "");
    // This pattern is complete in itself, yet nothing is kept from the file, because an error
    // anywhere in the XML empties the pool.
    writePackageFile("path_pools/3_steps_pool.xml", "<PATTERNS><PATTERN><STEPS>1,2</STEPS></PATTERN>");
    for (const char* name : {"path_pools/1_steps_pool.xml", "path_pools/2_steps_pool.xml",
                             "path_pools/3_steps_pool.xml", "path_pools/missing_steps_pool.xml"})
        EXPECT_TRUE(PKPlistToModelConverter::parsePaths(name).empty()) << name;
    EXPECT_TRUE(log.containsSubstring("Path pool path_pools/3_steps_pool.xml is not well-formed XML"));
}

TEST_F(Converter, PathSizeNamesThePoolFileAndEachStageReadsItAnew) {
    // The number goes into the file name as it stands, sign included, so 0 and -3 are ordinary
    // names and not special cases.
    writePool(0, pattern("zero", "0"));
    writePool(-3, pattern("minus", "3") + pattern("bad", "30"));
    // The second and third stage share one pool. The last one is an empty dictionary: it gets no
    // paths but still takes its place in the result.
    ValueVector stages{Value(dict({{"path_size", Value(0)}})), Value(dict({{"path_size", Value(-3)}})),
                       Value(dict({{"ordinal", Value(5)}, {"path_size", Value(-3)}})), Value(ValueMap())};
    std::vector<PKPhase> phases = PKPlistToModelConverter::parsePhases(stages);
    ASSERT_EQ(phases.size(), 4u);
    EXPECT_EQ(stepsOf(phases[0].getPaths()), (std::vector<std::vector<int>>{{0}}));
    EXPECT_EQ(stepsOf(phases[1].getPaths()), (std::vector<std::vector<int>>{{3}}));
    EXPECT_EQ(stepsOf(phases[2].getPaths()), (std::vector<std::vector<int>>{{3}}));
    EXPECT_TRUE(phases[3].getPaths().empty());

    // Each stage's line comes before its own pool is read: one drop line per stage of size -3.
    const auto& lines = log.lines();
    // This stage has no n_paths, hence the -1 in its line. Its ordinal of 5 sets the line apart
    // from those of the other stages, which have none.
    size_t third = indexOf(lines, "Parsing level 5 with number of paths: -1");
    ASSERT_LT(third, lines.size());
    // The drop line must come right after the stage's own line, so there has to be a next line to
    // read.
    ASSERT_LT(third + 1, lines.size());
    EXPECT_EQ(lines[third + 1],
              "Path pool path_pools/-3_steps_pool.xml: path bad has a step outside 0..24: dropped");
    int drops = 0;
    for (const auto& line : lines) drops += line.find("path bad") != std::string::npos;
    EXPECT_EQ(drops, 2);
}

TEST_F(Converter, LevelsKeepArrayOrderAndTheirPlaces) {
    // The ordinals run from 7 down to 0 and the middle entry is plain text, so the checks below
    // would notice if levels were sorted by ordinal or bad entries were left out.
    ValueVector levels{
        Value(dict({{"ordinal", Value(7)},
                    {"price", Value(30)},
                    {"title", Value("Kitchen")},
                    {"res_level_indicator", Value("l1.png")},
                    {"phases",
                     array({Value(dict({{"title", Value("a")}})), Value(dict({{"title", Value("b")}}))})}})),
        Value("not a level"),
        Value(dict({{"ordinal", Value(0)}, {"phases", Value("not an array")}})),
    };
    std::vector<PKLevel> parsed = PKPlistToModelConverter::parseLevels(levels);
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[0].getOrdinal(), 7);
    EXPECT_EQ(parsed[0].getPrice(), 30);
    EXPECT_EQ(parsed[0].getTitle(), "Kitchen");
    EXPECT_EQ(parsed[0].getResLevelIndicator(), "l1.png");
    ASSERT_EQ(parsed[0].getPhases().size(), 2u);
    EXPECT_EQ(parsed[0].getPhases()[1].getTitle(), "b");
    // A malformed entry keeps its place so later levels keep their numbers.
    EXPECT_EQ(parsed[1].getOrdinal(), -1);
    EXPECT_TRUE(log.contains("Configuration level 1 is not a dictionary: read as empty"));
    // Only the value of 'phases' is ignored; the level itself stays in the list, without stages.
    EXPECT_TRUE(parsed[2].getPhases().empty());
    EXPECT_TRUE(log.contains("Configuration key 'phases' does not hold an array: ignored"));

    // The second entry has no name and gives its price as text; it is read all the same, with "8"
    // as 8.
    std::vector<PKAccelerator> accelerators = PKPlistToModelConverter::parseAccelerators(
        {Value(dict({{"price", Value(5)}, {"name", Value("time")}})), Value(dict({{"price", Value("8")}}))});
    ASSERT_EQ(accelerators.size(), 2u);
    EXPECT_EQ(accelerators[0].getPrice(), 5);
    EXPECT_EQ(accelerators[1].getPrice(), 8);
}
