#pragma once

namespace engine {

// The easing curves of the engine: how far an animation has come (0..1) at a share of its time
// (0..1). "In" curves start slowly, "Out" curves end slowly, "InOut" do both. Back overshoots
// backwards first (or past the end for Out), Elastic springs about its end, Bounce bounces into
// it. Every curve gives 0 at 0 and 1 at 1.
enum class Easing {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

float ease(Easing easing, float t);

// The curve that plays this one backwards in time: In and Out swap, InOut and Linear stay.
constexpr Easing reversed(Easing easing) {
    switch (easing) {
        case Easing::QuadIn: return Easing::QuadOut;
        case Easing::QuadOut: return Easing::QuadIn;
        case Easing::CubicIn: return Easing::CubicOut;
        case Easing::CubicOut: return Easing::CubicIn;
        case Easing::SineIn: return Easing::SineOut;
        case Easing::SineOut: return Easing::SineIn;
        case Easing::BackIn: return Easing::BackOut;
        case Easing::BackOut: return Easing::BackIn;
        case Easing::ElasticIn: return Easing::ElasticOut;
        case Easing::ElasticOut: return Easing::ElasticIn;
        case Easing::BounceIn: return Easing::BounceOut;
        case Easing::BounceOut: return Easing::BounceIn;
        default: return easing;
    }
}

}  // namespace engine
