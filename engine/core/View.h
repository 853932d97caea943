#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    // Scale uniformly until the design area covers the frame; crop the overflow, no bars.
    NO_BORDER,
    // Scale uniformly until the design area fits inside the frame; bars fill the rest.
    SHOW_ALL,
};

// The colour, depth and stencil bits a rendering context is asked for.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
};

// The surface the game is shown on: its frame size in pixels and how the design resolution maps
// onto it. Design coordinates have their origin at the bottom left with y up; frame (pixel)
// coordinates at the top left with y down.
class View : public Ref {
public:
    static View* create(const std::string& name);
    static View* createWithRect(const std::string& name, const Rect& rect);
    bool init(const std::string& name);

    const std::string& getViewName() const { return _name; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // The part of the design area that the frame shows, in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per design unit.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Frame pixel -> design point, and the transform for drawing design space into the frame.
    Vec2 frameToDesign(const Vec2& framePoint) const;
    AffineTransform designToFrame() const;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& getGLContextAttrs();

private:
    View() = default;
    void updateScale();

    std::string _name;
    Size _frameSize{1280.f, 720.f};
    Size _designSize{1280.f, 720.f};
    ResolutionPolicy _policy = ResolutionPolicy::NO_BORDER;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    friend struct Create;
};

}  // namespace engine
