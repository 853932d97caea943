#pragma once

#include "engine/base/Vector.h"
#include "engine/ui/ScrollView.h"

namespace engine {
struct Create;
}

namespace engine::ui {

// A list of widgets stacked from the top (or, horizontal, from the left), centred across the
// list, with an optional gap between them; the finger scrolls it when the items are longer than
// the list.
class ListView : public ScrollView {
public:
    static ListView* create();
    bool init() override;
    std::string getTypeName() const override { return "ListView"; }

    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, size_t index);
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();

    // Null when the index is past the end.
    Widget* getItem(size_t index) const;
    const Vector<Widget*>& getItems() const { return _items; }
    // The item's place in the list, or -1.
    int getIndex(const Widget* item) const;

    void setDirection(Direction direction);
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _itemsMargin; }

    // Stacks the items again; call after changing an item's size.
    void refreshView();

protected:
    ListView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;
    void onSizeChanged() override;

private:
    Vector<Widget*> _items;  // also the inner container's children
    float _itemsMargin = 0.f;
    friend struct engine::Create;
};

}  // namespace engine::ui
