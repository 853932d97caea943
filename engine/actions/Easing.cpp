/*
 * Maps a share of time to a share of progress through one formula per curve family. ease picks the
 * curve, and outOf and inOutOf derive the mirrored variants from an "In" function; bounce alone is
 * written as its "Out" form and flipped.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

// Each family is written once as its "In" curve; Out and InOut are built from it.
float quadIn(float t) { return t * t; }
float cubicIn(float t) { return t * t * t; }
float sineIn(float t) { return 1.f - std::cos(t * kPi / 2.f); }
// Dips below 0 until t is about 0.63; at 0.5 it gives roughly -0.088.
float backIn(float t) { return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot); }

float elasticIn(float t, float period) {
    // The ends are pinned because the formula misses 0 at the start: with period 0.3 it gives
    // about -0.0005.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    // A quarter-period shift puts the sine at its peak when t reaches 1, so the curve arrives at
    // exactly full progress.
    const float shift = period / 4.f;
    const float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - shift) * 2.f * kPi / period);
}

float bounceOut(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) { return 1.f - bounceOut(1.f - t); }

template <typename In>
float outOf(In in, float t) {
    return 1.f - in(1.f - t);
}

// Squeezes the curve into the first half and its mirror into the second: with quadIn, 0.25 gives
// 0.125 and 0.75 gives 0.875.
template <typename In>
float inOutOf(In in, float t) {
    return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
}

}  // namespace

float ease(Easing easing, float t) {
    // These bind the period, since outOf and inOutOf call the curve with one argument.
    const auto elastic = [](float u) { return elasticIn(u, kElasticPeriod); };
    const auto elasticInOut = [](float u) { return elasticIn(u, kElasticInOutPeriod); };
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::QuadIn: return quadIn(t);
        case Easing::QuadOut: return outOf(quadIn, t);
        case Easing::QuadInOut: return inOutOf(quadIn, t);
        case Easing::CubicIn: return cubicIn(t);
        case Easing::CubicOut: return outOf(cubicIn, t);
        case Easing::CubicInOut: return inOutOf(cubicIn, t);
        case Easing::SineIn: return sineIn(t);
        case Easing::SineOut: return outOf(sineIn, t);
        case Easing::SineInOut: return inOutOf(sineIn, t);
        case Easing::BackIn: return backIn(t);
        case Easing::BackOut: return outOf(backIn, t);
        case Easing::BackInOut: return inOutOf(backIn, t);
        case Easing::ElasticIn: return elastic(t);
        case Easing::ElasticOut: return outOf(elastic, t);
        case Easing::ElasticInOut: return inOutOf(elasticInOut, t);
        case Easing::BounceIn: return bounceIn(t);
        case Easing::BounceOut: return bounceOut(t);
        case Easing::BounceInOut: return inOutOf(bounceIn, t);
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace engine
