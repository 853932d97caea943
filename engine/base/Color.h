/*
 * Plain colour values in three layouts: bytes without alpha, bytes with alpha, and floats where 1
 * stands for a full byte of 255. Default construction gives opaque white. Bytes widen to floats
 * through an explicit constructor and toColor4B narrows them again, so a byte colour survives the
 * round trip unchanged.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}

    static const Color4B WHITE, BLACK;

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0 to 0 and 255 to exactly 1; 51 becomes 0.2.
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

    static const Color4F WHITE, BLACK, RED, GREEN, BLUE, YELLOW;
};

// Each channel clamped to 0..1 and rounded to the nearest of 0..255.
inline Color4B toColor4B(const Color4F& c) {
    // Clamping first bounds the sum at 255.5, which the cast truncates to 255. Adding 0.5 turns
    // that truncation into rounding: 0.5 gives 127.5 + 0.5 = 128.
    auto channel = [](float v) { return static_cast<uint8_t>((v <= 0.f ? 0.f : v >= 1.f ? 1.f : v) * 255.f + 0.5f); };
    return Color4B(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

}  // namespace engine
