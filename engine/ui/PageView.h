#pragma once

#include <functional>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/ui/ScrollView.h"

namespace engine {
struct Create;
}

namespace engine::ui {

// Pages side by side, one view wide each, that the finger swipes between. A swipe further than
// the threshold (half the view's width unless set) goes to the neighbouring page, a shorter one
// springs back; either way the view glides to rest over the scroll duration. The page-turn event
// fires when a scroll comes to rest on another page than the one it last rested on; jumping with
// setCurrentPageIndex moves without animation and without the event.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static PageView* create();
    bool init() override;
    std::string getTypeName() const override { return "PageView"; }

    void addPage(Widget* page);
    // An index past the end appends.
    void insertPage(Widget* page, size_t index);
    void removePage(Widget* page);
    void removePageAtIndex(size_t index);
    void removeAllPages();

    Widget* getItem(size_t index) const;
    const Vector<Widget*>& getItems() const { return _pages; }

    // The page nearest the middle of the view (-1 without pages). During a scroll this is where
    // the view is now, not where it is going.
    int getCurrentPageIndex() const;
    void setCurrentPageIndex(int index);
    // Glides to the page over the scroll duration.
    void scrollToPage(int index);
    bool isScrolling() const { return _scrolling; }

    void setScrollDuration(float seconds) { _scrollDuration = seconds; }
    float getScrollDuration() const { return _scrollDuration; }
    // How far a swipe must carry the pages to turn one; 0 means half the view's width.
    void setCustomScrollThreshold(float distance) { _customThreshold = distance; }
    float getCustomScrollThreshold() const { return _customThreshold; }

    void addEventListener(const EventCallback& callback) { _eventCallback = callback; }

    void update(float delta) override;

protected:
    PageView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;
    void onSizeChanged() override;

    void handlePress(const Vec2& worldPoint) override;
    void handleRelease(const Vec2& worldPoint) override;

private:
    void layoutPages();
    float offsetOfPage(int index) const;
    void glideTo(int index, float duration);
    void stopGliding();
    void comeToRest(int index);

    Vector<Widget*> _pages;  // also the inner container's children
    float _scrollDuration = 0.3f;
    float _customThreshold = 0.f;
    EventCallback _eventCallback;
    // The page the view last came to rest on; a turn is a rest on another one.
    int _restingPage = 0;
    int _pageAtPress = 0;
    float _offsetAtPress = 0.f;
    bool _scrolling = false;
    int _targetPage = 0;
    float _glideFrom = 0.f;
    float _glideDuration = 0.f;
    double _glideElapsed = 0.0;
    friend struct engine::Create;
};

}  // namespace engine::ui
