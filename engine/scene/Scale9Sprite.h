#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

// A nine-slice picture for panels and frames: the cap insets split the picture into a 3 x 3 grid;
// stretching it to any content size keeps the corners as they are, stretches the edges along
// their length and the centre both ways. Insets are a rectangle in the picture's texels (origin
// at its top-left): the part that stretches. A zero rectangle means the middle third each way.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);
    ~Scale9Sprite() override;

    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    std::string getTypeName() const override { return "Scale9Sprite"; }

    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    const Rect& getCapInsets() const { return _capInsets; }
    // The picture's own size, which the content size starts at.
    Size getOriginalSize() const;
    void setPreferredSize(const Size& size) { setContentSize(size); }

    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    Scale9Sprite() = default;

private:
    Rect effectiveInsets() const;

    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
    friend struct Create;
};

}  // namespace engine
