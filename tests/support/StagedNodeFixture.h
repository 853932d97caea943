#pragma once

#include "EngineFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace testing_support {

// The engine fixture with an empty running scene holding one plain node, for tests of what
// happens to a node on stage (its actions, its schedules).
class StagedNodeFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
        node = engine::Node::create();
        scene->addChild(node);
    }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

}  // namespace testing_support
