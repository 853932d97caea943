#pragma once

#include <string>

#include "engine/base/Value.h"

class ZuNativeAdData;

namespace engine {
class Node;
}

// Fills a native ad's placeholder, a node built by the game with the children "panel",
// "button", "callToAction", "headline", "body", "icon" and "image" (each optional), and works out
// where the Android side must draw the ad: the "createNativeAd" parameters, every number a double.
class ZuNativeAdLayout {
public:
    static engine::ValueMap layOut(engine::Node* node, const std::string& name, const ZuNativeAdData& ad, float scale);

private:
    // The whole ad's rectangle: the panel's bottom-left corner in the window, measured from the
    // window's top edge, with the panel's scaled size.
    static engine::Value panelRectangle(engine::Node* node, engine::Node* panel, float scale);
    // A centred child's rectangle within the placeholder, scaled.
    static engine::Value childRectangle(engine::Node* child, float scale);
    // Shows the picture file in the image widget; false when the file is not there.
    static bool showPicture(engine::Node* widget, const std::string& path);
    static void setText(engine::Node* widget, const std::string& text);
};
