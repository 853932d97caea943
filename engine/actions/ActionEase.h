#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Easing.h"
#include "engine/base/Create.h"

namespace engine {

// Runs an inner interval action over the same duration with its progress reshaped by a curve.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

protected:
    // The inner action's progress at this share of the time.
    virtual float shape(float time) const = 0;

    RefPtr<ActionInterval> _inner;
};

// Starts slowly: progress t becomes t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool initWithAction(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    EaseIn* reverse() const override;

protected:
    float shape(float time) const override;

private:
    float _rate = 1.f;
};

// One of the engine's easing curves over an inner action. Its reverse plays the inner action's
// reverse with the reversed curve, so an ease-out played backwards eases in.
template <Easing E>
class EaseCurve : public ActionEase {
public:
    static EaseCurve* create(ActionInterval* action) {
        return createAutoreleased<EaseCurve>(&EaseCurve::initWithAction, action);
    }
    EaseCurve* clone() const override { return create(_inner->clone()); }
    EaseCurve<reversed(E)>* reverse() const override {
        ActionInterval* inner = _inner->reverse();
        return inner ? EaseCurve<reversed(E)>::create(inner) : nullptr;
    }

protected:
    float shape(float time) const override { return ease(E, time); }
};

using EaseQuadIn = EaseCurve<Easing::QuadIn>;
using EaseQuadOut = EaseCurve<Easing::QuadOut>;
using EaseQuadInOut = EaseCurve<Easing::QuadInOut>;
using EaseCubicIn = EaseCurve<Easing::CubicIn>;
using EaseCubicOut = EaseCurve<Easing::CubicOut>;
using EaseCubicInOut = EaseCurve<Easing::CubicInOut>;
using EaseSineIn = EaseCurve<Easing::SineIn>;
using EaseSineOut = EaseCurve<Easing::SineOut>;
using EaseSineInOut = EaseCurve<Easing::SineInOut>;
using EaseBackIn = EaseCurve<Easing::BackIn>;
using EaseBackOut = EaseCurve<Easing::BackOut>;
using EaseBackInOut = EaseCurve<Easing::BackInOut>;
using EaseElasticIn = EaseCurve<Easing::ElasticIn>;
using EaseElasticOut = EaseCurve<Easing::ElasticOut>;
using EaseElasticInOut = EaseCurve<Easing::ElasticInOut>;
using EaseBounceIn = EaseCurve<Easing::BounceIn>;
using EaseBounceOut = EaseCurve<Easing::BounceOut>;
using EaseBounceInOut = EaseCurve<Easing::BounceInOut>;

}  // namespace engine
