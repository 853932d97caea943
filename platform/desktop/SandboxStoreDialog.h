#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
struct Create;
class EventListenerKeyboard;
}  // namespace engine

namespace desktop {

// The sandbox store's purchase sheet, drawn above the game: the product's title and price with
// Buy and Cancel. It covers the screen and swallows touches; Enter or Space buys, Escape cancels.
// The answer is given once, then the sheet removes itself. Node names for scenarios:
// "sandbox_store", "sandbox_store_buy", "sandbox_store_cancel".
class SandboxStoreDialog : public engine::Node {
public:
    static SandboxStoreDialog* create(const std::string& title, const std::string& price,
                                      std::function<void(bool bought)> onAnswer);
    std::string getTypeName() const override { return "SandboxStoreDialog"; }

    bool init(const std::string& title, const std::string& price, std::function<void(bool bought)> onAnswer);

    void answer(bool bought);
    void onEnter() override;
    void onExit() override;

private:
    SandboxStoreDialog() = default;
    bool build(const std::string& title, const std::string& price);

    std::function<void(bool)> _onAnswer;
    engine::EventListenerKeyboard* _keys = nullptr;
    friend struct engine::Create;
};

}  // namespace desktop
