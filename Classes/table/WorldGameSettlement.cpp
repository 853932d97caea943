#include "table/WorldGame.h"

#include "table/NamedChild.h"

void WorldGame::matchEndGame() {}

void WorldGame::showUIWin() {}

void WorldGame::showUILost() {}

void WorldGame::showUIPushed() {}

void WorldGame::moveCardGroupToRemovePoint(CardGroup*) {}

void WorldGame::hideUIEndGame() { namedChild(_rootNode, "result_node")->removeAllChildren(); }

void WorldGame::resetGame() {}

void WorldGame::cb_winx10(engine::Ref*, TouchType) {}

void WorldGame::cb_store(engine::Ref*, TouchType) {}
