#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The "Are you sure ?" dialog shown before the app quits, drawn in the running scene: a dimming
// backdrop (kept in the scene once made, faded in and out) and a board holding the title, the
// question, rule lines, the "No" and "Yes" buttons and, when cross-promotion has an app to
// promote, its picture. While the board is up it takes every touch, so nothing under it can be
// pressed.
class ZuExitDialog {
public:
    static constexpr int BOARD_TAG = 1239;
    static constexpr int BOARD_Z_ORDER = 100;
    static constexpr int BACKDROP_TAG = 1240;
    static constexpr int BACKDROP_Z_ORDER = 99;

    // Opens the dialog in the running scene, or closes it when it is open.
    static void toggle();

private:
    static void open(engine::Scene* scene, engine::Node* backdrop);
    static void close(engine::Node* board, engine::Node* backdrop);
    static void addPicture(engine::Node* board, engine::Node* picture);
    static void addRules(engine::Node* board);
    static void addTexts(engine::Node* board);
    static void addButtons(engine::Node* board);
    static void swallowTouches(engine::Node* board);
};
