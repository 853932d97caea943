#pragma once

#include "engine/skeleton/SkeletonRenderer.h"

namespace engine {

// A skeleton that lives in a scene: each frame it is in a running scene, its update advances its
// clock and poses its bones. Updates start on entering a scene rather than on creation, so a node
// taken off its parent (which stops its updates) and added again animates again.
class SkeletonAnimation : public SkeletonRenderer {
public:
    static SkeletonAnimation* createWithData(SkeletonData* data);
    std::string getTypeName() const override { return "SkeletonAnimation"; }

    void onEnter() override;
    void update(float delta) override;
    // Seconds of updates since creation.
    float getTime() const { return _time; }

protected:
    SkeletonAnimation() = default;

private:
    float _time = 0.f;
    friend struct Create;
};

}  // namespace engine
