#include "table/WorldGame.h"

#include "engine/actions/ActionInterval.h"
#include "table/CardGroup.h"
#include "table/NamedChild.h"

namespace {

constexpr int kHandSlideTag = 23;
constexpr float kHandSpacing = 800.f;
constexpr float kHandSpeed = 1500.f;

}  // namespace

void WorldGame::matchShowSplitNode() {}

void WorldGame::cb_split(bool) { _splitNode->setVisible(false); }

void WorldGame::matchSplit() {}

void WorldGame::sortMyCardGroup() {
    namedChild(_rootNode, "in_game_node")->setVisible(!_isFinished);
    for (size_t i = 0; i < _myGroups.size(); ++i) {
        CardGroup* group = _myGroups[i];
        if (group->getChecked()) continue;
        engine::Vec2 target = _myCardNode->getPosition() +
                              engine::Vec2{static_cast<float>(static_cast<int>(i) - _currentGroup) * kHandSpacing, 0.f};
        group->setReadPosition(target);
        engine::Node* node = group->getCardParentNode();
        float duration = node->getPosition().distance(target) / kHandSpeed;
        node->stopActionByTag(kHandSlideTag);
        engine::Action* slide = engine::MoveTo::create(duration, target);
        slide->setTag(kHandSlideTag);
        node->runAction(slide);
    }
}
