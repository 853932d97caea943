/*
 * Keeps the items in list order in _items and, alongside, as children of the scroll view's inner
 * container. Changes to the items, margin, direction or size end in refreshView, which adds up the
 * lengths, resizes the container and places the items. Items have to come and go through the
 * list's own methods, or the two collections drift apart.
 */
#include "engine/ui/ListView.h"

#include "engine/base/Create.h"

#include <algorithm>

namespace engine::ui {

ListView* ListView::create() { return createAutoreleased<ListView>(); }

bool ListView::init() {
    if (!ScrollView::init()) return false;
    // Has to follow ScrollView::init, because the refresh it triggers uses the inner container
    // made there.
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, _items.size()); }

void ListView::insertCustomItem(Widget* item, size_t index) {
    if (!item) return;
    _items.insert(index, item);
    getInnerContainer()->addChild(item);
    refreshView();
}

void ListView::removeItem(size_t index) {
    if (index >= _items.size()) return;
    // The child goes first: after the erase, _items[index] would be the next item or lie past the
    // end.
    getInnerContainer()->removeChild(_items[index]);
    _items.erase(index);
    refreshView();
}

void ListView::removeLastItem() {
    if (!_items.empty()) removeItem(_items.size() - 1);
}

void ListView::removeAllItems() {
    getInnerContainer()->removeAllChildren();
    _items.clear();
    refreshView();
}

Widget* ListView::getItem(size_t index) const { return index < _items.size() ? _items[index] : nullptr; }

int ListView::getIndex(const Widget* item) const { return static_cast<int>(_items.getIndex(const_cast<Widget*>(item))); }

void ListView::setItemsMargin(float margin) {
    _itemsMargin = margin;
    refreshView();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

// Three items 40 high with a margin of 10 need 3 * 40 + 2 * 10 = 140. In a view 100 high the
// container becomes 140 high and the items' bottoms lie at 100, 50 and 0. In a view 200 high it
// stays 200, and they lie at 160, 110 and 60.
void ListView::refreshView() {
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    auto scaledSize = [](const Widget* item) {
        return Size(item->getContentSize().width * item->getScaleX(), item->getContentSize().height * item->getScaleY());
    };
    float total = 0.f;
    for (const Widget* item : _items) total += horizontal ? scaledSize(item).width : scaledSize(item).height;
    // Gaps lie only between items. The test also keeps the unsigned size() - 1 from wrapping round
    // on an empty list.
    if (_items.size() > 1) total += _itemsMargin * static_cast<float>(_items.size() - 1);
    setInnerContainerSize(horizontal ? Size(total, _contentSize.height) : Size(_contentSize.width, total));

    // Read back after the call, since the container is never made smaller than the view.
    const Size& inner = getInnerContainerSize();
    // Along the axis from the start (the top, or the left), centred across it.
    float start = horizontal ? 0.f : inner.height;
    for (Widget* item : _items) {
        const Size size = scaledSize(item);
        const Vec2& anchor = item->getAnchorPoint();
        if (horizontal) {
            // The anchor term centres the item whatever its anchor: 40 high in a container of 100
            // with anchor.y 0, it is placed at 50 - 20 = 30 and covers 30 to 70.
            item->setPosition(start + anchor.x * size.width, inner.height / 2.f + (anchor.y - 0.5f) * size.height);
            start += size.width + _itemsMargin;
        } else {
            float bottom = start - size.height;
            item->setPosition(inner.width / 2.f + (anchor.x - 0.5f) * size.width, bottom + anchor.y * size.height);
            start = bottom - _itemsMargin;
        }
    }
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    refreshView();
}

Widget* ListView::createCloneInstance() const { return ListView::create(); }

void ListView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    if (auto* list = dynamic_cast<const ListView*>(model)) {
        _itemsMargin = list->_itemsMargin;
        // ScrollView's copy sets the direction without stacking anything; this call also restacks,
        // with the margin copied just before.
        setDirection(list->getDirection());
    }
}

void ListView::copyClonedChildren(const Widget* model) {
    ScrollView::copyClonedChildren(model);
    if (auto* list = dynamic_cast<const ListView*>(model))
        for (const Widget* item : list->_items) pushBackCustomItem(item->clone());
}

}  // namespace engine::ui
