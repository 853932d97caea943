#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class SkeletonData;

// A node holding a skeleton and its current pose: where every bone lies (in the node's space,
// rotations counter-clockwise in degrees as skeleton files give them) and which picture each slot
// shows. The skeleton data is shared and never changed by the pose.
class SkeletonRenderer : public Node {
public:
    // Reads the skeleton file and its atlas; null when either cannot be read or is not valid.
    static SkeletonRenderer* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                            float scale = 1.f);
    static SkeletonRenderer* createWithData(SkeletonData* data);
    ~SkeletonRenderer() override;
    std::string getTypeName() const override { return "SkeletonRenderer"; }

    SkeletonData* getSkeletonData() const { return _data; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Recomputes where the bones lie from their local placements.
    void updateWorldTransform();

    // The bone's origin in the node's space as of the last updateWorldTransform; zero for an
    // unknown bone.
    Vec2 getBoneWorldPosition(const std::string& bone) const;
    // What the slot shows ("" for nothing or an unknown slot); setting an unknown slot does nothing.
    const std::string& getAttachment(const std::string& slot) const;
    void setAttachment(const std::string& slot, const std::string& attachment);

protected:
    SkeletonRenderer() = default;
    bool initWithData(SkeletonData* data);

private:
    struct BonePose {
        Vec2 position;
        float rotation = 0.f;
        float scaleX = 1.f;
        float scaleY = 1.f;
        AffineTransform world;
    };

    RefPtr<SkeletonData> _data;
    std::vector<BonePose> _bones;
    std::vector<std::string> _attachments;
    friend struct Create;
};

}  // namespace engine
