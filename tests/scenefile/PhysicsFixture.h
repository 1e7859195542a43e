#pragma once

#include <string>

#include "LoaderFixture.h"
#include "engine/base/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "scenefile/PhysicsNode.h"

// Reads files whose root is a physics node and runs them in a scene, frame by frame.
class ScnPhysicsTest : public ScnLoaderTest {
protected:
    // A node record with a reference, a position, a size with its anchor at the centre, and a body.
    static std::string bodyNode(int ref, float x, float y, const std::string& body, float size = 10) {
        std::string s = std::to_string(size);
        return R"({"class": "SENode", "ref": )" + std::to_string(ref) + R"(, "properties": [
            {"type": "Position", "name": "position", "value": [)" +
               std::to_string(x) + ", " + std::to_string(y) +
               R"(, 0, 0, 0]},
            {"type": "Size", "name": "contentSize", "value": [)" +
               s + ", " + s + R"(, 0, 0]},
            {"type": "Point", "name": "anchorPoint", "value": [0.5, 0.5]}], "body": )" +
               body + "}";
    }
    static std::string circle(bool dynamic = true, const std::string& more = "") {
        return R"({"shape": 1, "radius": 5, "center": [5, 5], "dynamic": )" +
               std::string(dynamic ? "true" : "false") +
               R"(, "gravity": true, "rotation": true, "density": 1)" + more + "}";
    }
    // The physics root at a position, with the given children, gravity and joints.
    PhysicsNode* readPhysics(const std::string& children, const std::string& joints = "[]",
                             const std::string& gravity = "[0, 0]", const std::string& position = "0, 0") {
        auto* node =
            readFile(R"({"root": {"class": "SEPhysicsNode", "properties": [
            {"type": "Position", "name": "position", "value": [)" +
                     position + R"(, 0, 0, 0]},
            {"type": "Point", "name": "gravity", "value": )" +
                     gravity + R"(}], "children": [)" + children + R"(]}, "joints": )" + joints + "}");
        return dynamic_cast<PhysicsNode*>(node);
    }
    void run(engine::Node* root) {
        auto* scene = engine::Scene::create();
        scene->addChild(root);
        auto* director = engine::Director::getInstance();
        if (_ran)
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        _ran = true;
        step();
    }
    static void step(float dt = 1.0f / 60.0f, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    static engine::PhysicsWorld* world(PhysicsNode* node) { return node->getPhysicsWorld(); }

private:
    bool _ran = false;
};
