#include "LoaderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"

namespace {

class ScnEncodingTableTest : public ScnLoaderTest {};

// The writer and the reader take property and joint layouts from one table: a file with a
// property of any type code in both blocks reads through to its last section in step.
TEST_F(ScnEncodingTableTest, PropertyAndJointValuesOfEveryTypeCodeReadInStep) {
    for (int type = 0; type < scenefile::kPropertyTypeCount; ++type) {
        const scenefile::Layout* layout = scenefile::propertyLayout(type);
        ASSERT_NE(layout, nullptr) << "type " << type;
        const scenefile::Layout& joint = scenefile::jointLayout(type);
        std::string t = std::to_string(type);
        std::string json = R"({"root": {"properties": [{"type": )" + t + R"(, "name": "p", "value": )" +
                           jsonValueFor(*layout) + R"(}], "children": [{"class": "SENode"}]},
            "joints": [{"class": "Other", "properties": [{"type": )" + t + R"(, "name": "q")" +
                           (joint.empty() ? std::string() : R"(, "value": )" + jsonValueFor(joint)) + "}]}]}";
        log.clear();
        engine::Node* root = readFile(json);
        ASSERT_NE(root, nullptr) << "type " << type;
        EXPECT_EQ(root->getChildren().size(), 1u) << "type " << type;
        EXPECT_TRUE(log.contains("Node and joints read")) << "type " << type;
        engine::AutoreleasePool::getInstance()->clear();
    }
    EXPECT_EQ(scenefile::propertyLayout(scenefile::kPropertyTypeCount), nullptr);
}

}  // namespace
