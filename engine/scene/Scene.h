#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows; it covers the design area.
class Scene : public Node {
public:
    static Scene* create();
    // A scene that says it has a physics world. Nothing is simulated; screens only ask.
    static Scene* createWithPhysics();
    bool init() override;
    std::string getTypeName() const override { return "Scene"; }

    bool hasPhysicsWorld() const { return _physics; }

protected:
    Scene() = default;

private:
    bool _physics = false;
    friend struct Create;
};

}  // namespace engine
