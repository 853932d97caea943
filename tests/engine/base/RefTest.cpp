/*
 * Pins down the reference counting rules of Ref, its autorelease pool and RefPtr. A new object
 * starts with one reference, autorelease() hands that one to the pool, and the pool lets go of it
 * when a frame ends or clear() is called. Watched reports its destruction through a flag, so a
 * test can see when an object died without touching it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RefTest : public testing_support::EngineFixture {};

class Watched : public Ref {
public:
    explicit Watched(bool* destroyed) : _destroyed(destroyed) {}
    ~Watched() override { *_destroyed = true; }

private:
    // Belongs to the test and must outlive the object, because the destructor writes through it.
    bool* _destroyed;
};

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheFrameEnds) {
    bool destroyed = false;
    (new Watched(&destroyed))->autorelease();
    EXPECT_FALSE(destroyed);
    stepFrames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(RefTest, RetainedObjectOutlivesTheDrain) {
    bool destroyed = false;
    Ref* object = (new Watched(&destroyed))->autorelease();
    object->retain();
    stepFrames(1);
    EXPECT_FALSE(destroyed);
    // The pool has dropped its reference, so the one from retain() is the last and the release()
    // below destroys the object at once.
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(RefTest, ObjectsAutoreleasedDuringTheDrainWaitForTheNext) {
    bool first = false, second = false;
    struct Chain : Watched {
        Chain(bool* mine, bool* next) : Watched(mine), _next(next) {}
        // Runs while the pool is being cleared, so the new object enters it in the middle of the
        // drain. The first clear() must leave that object alone.
        ~Chain() override { (new Watched(_next))->autorelease(); }
        bool* _next;
    };
    (new Chain(&first, &second))->autorelease();
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(second);
}

TEST_F(RefTest, ChildrenAreRetainedByTheirParent) {
    Node* parent = Node::create();
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    // The end of the frame takes the pool's reference from both nodes. The parent lives on through
    // retain() and the child through the reference its parent took.
    stepFrames(1);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    parent->release();  // destroys both; ASan reports any use after
}

TEST_F(RefTest, AnAdoptingHolderTakesTheMakersReferenceAndHandsItToThePoolWhenAsked) {
    bool destroyed = false;
    {
        RefPtr<Watched> held = adoptRef(new Watched(&destroyed));
        EXPECT_EQ(held->getReferenceCount(), 1u) << "no second reference";
        RefPtr<Watched> copy = held;
        EXPECT_EQ(held->getReferenceCount(), 2u);
    }
    EXPECT_TRUE(destroyed) << "the last holder let go";

    destroyed = false;
    RefPtr<Watched> held = adoptRef(new Watched(&destroyed));
    // The holder gives its reference to the pool instead of releasing it. It ends up empty, the
    // count stays at 1, and object is good only until the frame ends.
    Watched* object = held.autorelease();
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    EXPECT_FALSE(destroyed) << "alive until the frame ends";
    stepFrames(1);
    EXPECT_TRUE(destroyed);
}

}  // namespace
