/*
 * Keeps a pose as local placements per bone and picture names per slot, copied from the shared
 * setup data, and derives each bone's world transform from them. Resetting the bones touches only
 * the local values; updateWorldTransform must run before getBoneWorldPosition reflects them. Both
 * vectors run parallel to the data's bones and slots, so an index found in the data serves here
 * too.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

SkeletonRenderer* SkeletonRenderer::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                   float scale) {
    auto* files = FileUtils::getInstance();
    // Failures need no check here: a null atlas makes SkeletonData::create give null, and
    // initWithData refuses null data.
    Atlas* atlas = Atlas::createFromText(files->getStringFromFile(atlasFile));
    SkeletonData* data = SkeletonData::create(files->getStringFromFile(skeletonFile), atlas, scale);
    return createWithData(data);
}

SkeletonRenderer* SkeletonRenderer::createWithData(SkeletonData* data) {
    return createAutoreleased<SkeletonRenderer>(&SkeletonRenderer::initWithData, data);
}

SkeletonRenderer::~SkeletonRenderer() = default;

bool SkeletonRenderer::initWithData(SkeletonData* data) {
    if (!data || !Node::init()) return false;
    _data = data;
    // Sized before the setup pose is copied, since the loops there run over these vectors.
    _bones.resize(data->getBones().size());
    _attachments.resize(data->getSlots().size());
    setToSetupPose();
    // Makes bone positions readable right after creation, before the first update.
    updateWorldTransform();
    return true;
}

void SkeletonRenderer::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonRenderer::setBonesToSetupPose() {
    const auto& setup = _data->getBones();
    for (size_t i = 0; i < _bones.size(); ++i) {
        _bones[i].position = setup[i].position;
        _bones[i].rotation = setup[i].rotation;
        _bones[i].scaleX = setup[i].scaleX;
        _bones[i].scaleY = setup[i].scaleY;
    }
}

void SkeletonRenderer::setSlotsToSetupPose() {
    const auto& setup = _data->getSlots();
    for (size_t i = 0; i < _attachments.size(); ++i) _attachments[i] = setup[i].attachment;
}

void SkeletonRenderer::updateWorldTransform() {
    const auto& setup = _data->getBones();
    // Parents come before their children, so one pass in order suffices.
    for (size_t i = 0; i < _bones.size(); ++i) {
        BonePose& bone = _bones[i];
        float radians = bone.rotation * static_cast<float>(M_PI) / 180.f;
        float cosine = std::cos(radians), sine = std::sin(radians);
        AffineTransform local{cosine * bone.scaleX, sine * bone.scaleX, -sine * bone.scaleY,
                              cosine * bone.scaleY, bone.position.x,    bone.position.y};
        int parent = setup[i].parent;
        // The bone's own transform applies first, then its parent's. With a root at the origin
        // turned 90 degrees and a child at (10, 0), the child's origin lands at (0, 10).
        bone.world = parent < 0 ? local : local.then(_bones[static_cast<size_t>(parent)].world);
    }
}

Vec2 SkeletonRenderer::getBoneWorldPosition(const std::string& bone) const {
    int index = _data->findBone(bone);
    return index < 0 ? Vec2::ZERO : _bones[static_cast<size_t>(index)].world.apply(Vec2::ZERO);
}

const std::string& SkeletonRenderer::getAttachment(const std::string& slot) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string nothing;
    int index = _data->findSlot(slot);
    return index < 0 ? nothing : _attachments[static_cast<size_t>(index)];
}

void SkeletonRenderer::setAttachment(const std::string& slot, const std::string& attachment) {
    int index = _data->findSlot(slot);
    if (index >= 0) _attachments[static_cast<size_t>(index)] = attachment;
}

}  // namespace engine
