/*
 * Puts one message at a time on a screen: show() removes the older notice, found by its name,
 * fills a tree from Factory with the text, and adds it transparent, leaving a timed sequence to
 * fade it and take it off.
 */
#include "support/Notice.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "support/Factory.h"
#include "support/VisibleRect.h"
#include "table/NamedChild.h"

namespace Notice {

namespace {
// Above everything a screen holds, its own pop-ups included.
constexpr int kZOrder = 10000;
// Where the notice's middle sits above the bottom of the visible area, or below its top.
constexpr float kRise = 80.f;
constexpr float kDrop = 140.f;

engine::Vec2 placeOf(Place place) {
    switch (place) {
        case Place::MIDDLE: return VisibleRect::center();
        case Place::UNDER_TOP_BAR: return VisibleRect::top() - engine::Vec2(0.f, kDrop);
        case Place::BOTTOM: break;
    }
    return VisibleRect::bottom() + engine::Vec2(0.f, kRise);
}
}  // namespace

void show(engine::Node* screen, const std::string& text, Place place) {
    if (!screen) return;
    if (engine::Node* older = screen->getChildByName(NAME)) older->removeFromParentAndCleanup(true);
    engine::Node* notice = Factory::share()->getNodeCSB(SCENE_FILE);
    // By now the older notice is gone, so a scene file that cannot be used leaves the screen with
    // none.
    if (!notice) return;
    if (auto* label = namedChild<engine::ui::Text>(notice, "text")) label->setString(text);
    notice->setPosition(screen->convertToNodeSpace(placeOf(place)));
    notice->setOpacity(0);
    screen->addChild(notice, kZOrder, NAME);
    // 0.25 s in, 1.5 s held and 0.25 s out make 2 s; RemoveSelf must come last, as it ends the
    // notice.
    notice->runAction(engine::Sequence::create(engine::FadeTo::create(FADE_SECONDS, 255),
                                               engine::DelayTime::create(HOLD_SECONDS),
                                               engine::FadeTo::create(FADE_SECONDS, 0), engine::RemoveSelf::create()));
}

}  // namespace Notice
