/*
 * Declares actions that finish in a single update. The base class decides when the effect runs and
 * subclasses supply only execute(), so an instant can stand wherever a finite action is expected,
 * with the duration left at its default of 0.
 */
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// An action that happens at once. Its effect runs in update(), exactly once per start.
class ActionInstant : public FiniteTimeAction {
public:
    // False from each start until update() has run; a sequence relies on this to avoid updating a
    // finished instant again.
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float time) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    // Called from update() only; overriding update() instead would lose the once-per-start guard.
    virtual void execute() = 0;

private:
    // Cleared by startWithTarget(), so a repeated action fires again on each pass.
    bool _done = false;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    ActionInstant* reverse() const override;

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    ActionInstant* reverse() const override;

protected:
    void execute() override;
};

// Removes the target from its parent (with cleanup unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool initWithCleanup(bool cleanup);
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

protected:
    void execute() override;

private:
    bool _cleanup = true;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    bool initWithFunction(const std::function<void()>& function);
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    void execute() override;

private:
    std::function<void()> _function;
};

}  // namespace engine
