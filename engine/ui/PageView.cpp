/*
 * Lays the pages out in the scroll view's inner container and settles it on one of them. Page i
 * belongs to scroll offset -i * width. A press stops a running glide and notes where it began; the
 * release picks a target page, and update then moves the offset there frame by frame. _restingPage
 * changes only on a rest, a jump or a new layout, while getCurrentPageIndex works from the live
 * offset.
 */
#include "engine/ui/PageView.h"

#include "engine/base/Create.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

PageView* PageView::create() { return createAutoreleased<PageView>(); }

bool PageView::init() {
    if (!ScrollView::init()) return false;
    // The page offsets are multiples of the width, so the scroll offset has to run along x.
    setDirection(Direction::HORIZONTAL);
    return true;
}

// --- pages

void PageView::addPage(Widget* page) { insertPage(page, _pages.size()); }

void PageView::insertPage(Widget* page, size_t index) {
    if (!page) return;
    _pages.insert(index, page);
    getInnerContainer()->addChild(page);
    layoutPages();
}

void PageView::removePage(Widget* page) {
    long index = _pages.getIndex(page);
    // Tested before the cast: a negative index would become a huge size_t.
    if (index >= 0) removePageAtIndex(static_cast<size_t>(index));
}

void PageView::removePageAtIndex(size_t index) {
    if (index >= _pages.size()) return;
    getInnerContainer()->removeChild(_pages[index]);
    _pages.erase(index);
    layoutPages();
}

void PageView::removeAllPages() {
    getInnerContainer()->removeAllChildren();
    _pages.clear();
    layoutPages();
}

Widget* PageView::getItem(size_t index) const { return index < _pages.size() ? _pages[index] : nullptr; }

// Pages take the view's size and stand side by side; the view stays on the page it rested on.
void PageView::layoutPages() {
    // A running glide started from an offset that belongs to the old layout.
    stopGliding();
    const Size& size = _contentSize;
    for (size_t i = 0; i < _pages.size(); ++i) {
        Widget* page = _pages[i];
        page->setContentSize(size);
        const Vec2& anchor = page->getAnchorPoint();
        page->setPosition(static_cast<float>(i) * size.width + anchor.x * size.width, anchor.y * size.height);
    }
    // The container is resized before the offset is set, because setScrollOffset clamps to its
    // width: with pages 300 wide and room for only one, the offset -600 of page 2 would end up as
    // 0.
    setInnerContainerSize(Size(size.width * static_cast<float>(_pages.size()), size.height));
    // The empty case is split off because std::clamp needs its upper bound, here size() - 1, to be
    // no less than 0.
    _restingPage = _pages.empty() ? 0 : std::clamp(_restingPage, 0, static_cast<int>(_pages.size()) - 1);
    setScrollOffset(offsetOfPage(_restingPage));
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

float PageView::offsetOfPage(int index) const { return -static_cast<float>(index) * _contentSize.width; }

// --- current page

int PageView::getCurrentPageIndex() const {
    if (_pages.empty()) return -1;
    // Without a width the offset tells nothing and the division below would be by zero.
    if (_contentSize.width <= 0.f) return _restingPage;
    // With pages 300 wide, offset -440 gives 1.47 and so page 1, while -460 gives 1.53 and page 2.
    auto nearest = static_cast<int>(std::lround(-getScrollOffset() / _contentSize.width));
    return std::clamp(nearest, 0, static_cast<int>(_pages.size()) - 1);
}

void PageView::setCurrentPageIndex(int index) {
    if (_pages.empty()) return;
    stopGliding();
    // Set here directly and not through comeToRest, which is how a jump stays without an event.
    _restingPage = std::clamp(index, 0, static_cast<int>(_pages.size()) - 1);
    setScrollOffset(offsetOfPage(_restingPage));
}

void PageView::scrollToPage(int index) {
    if (_pages.empty()) return;
    glideTo(index, _scrollDuration);
}

// --- gliding

void PageView::glideTo(int index, float duration) {
    // Needs at least one page, which both callers check. Targets beyond either end, as after a
    // swipe on the first or last page, are pulled back here.
    _targetPage = std::clamp(index, 0, static_cast<int>(_pages.size()) - 1);
    _glideFrom = getScrollOffset();
    _glideDuration = duration;
    _glideElapsed = 0.0;
    // Already there (a tap that never dragged): nothing to glide over.
    bool there = std::fabs(offsetOfPage(_targetPage) - _glideFrom) < 0.5f;
    // A duration of zero must not reach update, which divides by it. This path still goes through
    // comeToRest, so an instant move to another page reports its turn.
    if (duration <= 0.f || there) {
        stopGliding();
        setScrollOffset(offsetOfPage(_targetPage));
        comeToRest(_targetPage);
        return;
    }
    _scrolling = true;
    scheduleUpdate();
}

void PageView::stopGliding() {
    if (!_scrolling) return;
    _scrolling = false;
    unscheduleUpdate();
}

void PageView::update(float delta) {
    if (!_scrolling) return;
    _glideElapsed += delta;
    // Frame deltas are single-precision sixtieths: a hair of slack keeps a glide of whole frames
    // from needing one more frame.
    double progress = std::min(1.0, _glideElapsed / _glideDuration + 1e-6);
    // Eases out: quick at first, settling gently on the page.
    double eased = 1.0 - std::pow(1.0 - progress, 3.0);
    // Halfway through the time, eased is 1 - 0.5^3 = 0.875, so a glide from 0 to -300 is already
    // at -262.5.
    float to = offsetOfPage(_targetPage);
    setScrollOffset(_glideFrom + static_cast<float>((to - _glideFrom) * eased));
    if (progress < 1.0) return;
    // Stopped before the event goes out, so a handler sees isScrolling() as false and can start
    // another glide, which stopping afterwards would cancel.
    stopGliding();
    comeToRest(_targetPage);
}

void PageView::comeToRest(int index) {
    bool turned = index != _restingPage;
    // Updated before the callback, so a scroll started by the handler counts its turn from the new
    // page.
    _restingPage = index;
    if (turned && _eventCallback) {
        // A handler may drop the view; it lives until the handler returns.
        retain();
        // The copy keeps the function alive while it runs, even if the handler sets another
        // listener.
        EventCallback callback = _eventCallback;
        callback(this, EventType::TURNING);
        release();
    }
}

// --- the finger

void PageView::handlePress(const Vec2& worldPoint) {
    ScrollView::handlePress(worldPoint);
    stopGliding();
    // Read after the glide has stopped: a view caught in motion counts the swipe from the page
    // nearest at that moment, not from the glide's target.
    _pageAtPress = getCurrentPageIndex();
    _offsetAtPress = getScrollOffset();
}

void PageView::handleRelease(const Vec2& worldPoint) {
    ScrollView::handleRelease(worldPoint);
    if (_pages.empty()) return;
    float threshold = _customThreshold > 0.f ? _customThreshold : _contentSize.width / 2.f;
    // Content carried left (a negative distance) brings the next page in.
    float carried = getScrollOffset() - _offsetAtPress;
    int target = _pageAtPress;
    // In a view 300 wide the threshold is 150: pressed on page 1, content carried by -160 goes to
    // page 2, and by -100 it glides back to page 1.
    if (carried <= -threshold) target = _pageAtPress + 1;
    else if (carried >= threshold) target = _pageAtPress - 1;
    glideTo(target, _scrollDuration);
}

// --- cloning

Widget* PageView::createCloneInstance() const { return PageView::create(); }

void PageView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    auto* view = dynamic_cast<const PageView*>(model);
    if (!view) return;
    _scrollDuration = view->_scrollDuration;
    _customThreshold = view->_customThreshold;
    // The clone reports to the same handler, which can tell the views apart by the sender.
    _eventCallback = view->_eventCallback;
}

void PageView::copyClonedChildren(const Widget* model) {
    ScrollView::copyClonedChildren(model);
    auto* view = dynamic_cast<const PageView*>(model);
    if (!view) return;
    for (const Widget* page : view->_pages) addPage(page->clone());
    // Comes after the pages are added, as the index is clamped to those present; it raises no
    // event on the clone.
    setCurrentPageIndex(view->_restingPage);
}

}  // namespace engine::ui
