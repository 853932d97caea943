#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen container that screens derive from.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    std::string getTypeName() const override { return "Layer"; }

protected:
    Layer() = default;
    friend struct Create;
};

// A layer filled with one colour (its opacity is the colour's alpha).
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    std::string getTypeName() const override { return "LayerColor"; }

    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    LayerColor() = default;
    friend struct Create;
};

}  // namespace engine
