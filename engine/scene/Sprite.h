#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A node showing a rectangle of a texture: a whole picture file, a sprite-sheet frame (possibly
// trimmed or stored rotated), or any texel rectangle. When the texture repeats, a rectangle larger
// than the texture tiles it. The content size is the picture's untrimmed size.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the file is missing or not a picture.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the sprite-frame cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    std::string getTypeName() const override { return "Sprite"; }

    // A new texture shows its whole picture.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture; }

    // Shows `rect` (texels) of the texture; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    // A trimmed or rotated picture: `untrimmedSize` becomes the content size.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rotated; }

    void setSpriteFrame(SpriteFrame* frame);
    // Does nothing when the sprite-frame cache has no frame of that name.
    void setSpriteFrame(const std::string& name);
    // A new frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    Sprite() = default;

private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    // Where the (possibly trimmed) picture lies in the content rectangle, before flipping.
    Rect _pictureInContent;
    bool _flippedX = false;
    bool _flippedY = false;
    friend struct Create;
};

}  // namespace engine
