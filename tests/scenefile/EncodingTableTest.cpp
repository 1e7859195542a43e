#include "LoaderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"

namespace {

class ScnEncodingTableTest : public ScnLoaderTest {
protected:
    // A value in JSON for each primitive of a layout.
    static std::string valueFor(const scenefile::Layout& layout) {
        std::string v;
        for (size_t i = 0; i < layout.size(); ++i) {
            v += i ? ", " : "";
            switch (layout[i]) {
                case scenefile::Prim::Byte: v += "1"; break;
                case scenefile::Prim::Bool: v += "true"; break;
                case scenefile::Prim::UInt:
                case scenefile::Prim::SInt: v += "3"; break;
                case scenefile::Prim::Float: v += "1.25"; break;
                case scenefile::Prim::String: v += "\"none.png\""; break;
            }
        }
        return layout.size() == 1 ? v : "[" + v + "]";
    }
};

// The writer and the reader take property and joint layouts from one table: a file with a
// property of any type code in both blocks reads through to its last section in step.
TEST_F(ScnEncodingTableTest, PropertyAndJointValuesOfEveryTypeCodeReadInStep) {
    for (int type = 0; type < scenefile::kPropertyTypeCount; ++type) {
        const scenefile::Layout* layout = scenefile::propertyLayout(type);
        ASSERT_NE(layout, nullptr) << "type " << type;
        const scenefile::Layout& joint = scenefile::jointLayout(type);
        std::string t = std::to_string(type);
        std::string json = R"({"root": {"properties": [{"type": )" + t + R"(, "name": "p", "value": )" +
                           valueFor(*layout) + R"(}], "children": [{"class": "SENode"}]},
            "joints": [{"class": "Other", "properties": [{"type": )" + t + R"(, "name": "q")" +
                           (joint.empty() ? std::string() : R"(, "value": )" + valueFor(joint)) + "}]}]}";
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
