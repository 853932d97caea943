/*
 * Offers a small gift at a tap or a larger one for a watched video, and closes once either is
 * credited. init() decides from the ad's state whether the video button is shown and bound. Both
 * ways of paying out meet in give(), while cb_back() closes without crediting anything.
 */
#include "shop/AskWelcomePack.h"

#include "ads/ZuAdsManager.h"
#include "analytics/AnalyticsManager.h"
#include "engine/base/Create.h"
#include "engine/ui/Text.h"
#include "profile/UserData.h"
#include "shop/ShopPopup.h"
#include "support/ControllTivi.h"
#include "support/Notice.h"
#include "support/Sound.h"
#include "support/TouchBinding.h"
#include "table/NamedChild.h"

using engine::ui::Widget;

AskWelcomePack* AskWelcomePack::create() { return engine::createAutoreleased<AskWelcomePack>(); }

bool AskWelcomePack::init() {
    if (!engine::Node::init()) return false;
    Sound::share()->PlaySoundEffect("sound_show_bonus", false);
    engine::Node* root = shop_popup::addScene(this, SCENE_FILE);
    if (!root) return true;
    // A new player is welcomed; one who has played before is welcomed back.
    if (auto* title = namedChild<engine::ui::Text>(root, "title")) {
        title->setString(UserData::share()->isFirstStart() ? "WELCOME" : "WELCOME BACK");
    }
    Widget* buy = bindTouch(root, "buy_btn", TouchPhase::ENDED, [this](engine::Ref* s, TouchPhase t) { cb_buy(s, t); });
    if (auto* video = namedChild<Widget>(root, "buy_10")) {
        // Readiness is read once, when the pack is built: a video that becomes ready later does
        // not bring the button back.
        if (!ZuAdsManager::getInstance()->isRewardAdReady()) {
            // A single button, in the middle.
            video->setVisible(false);
            if (buy) buy->setPositionX(0.f);
        } else {
            bindTouch(video, TouchPhase::ENDED, [this](engine::Ref* s, TouchPhase t) { cb_buy_10(s, t); });
        }
    }
    // The free gift first; the pack has no close button, so back closes it as that would.
    ControllTivi* keys = ControllTivi::share();
    keys->registerPopup(this, {buy, namedChild<Widget>(root, "buy_10")}, buy, nullptr);
    keys->pushButton(static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK), nullptr,
                     [this](engine::Ref* sender, Widget::TouchEventType type) { cb_back(sender, type); });
    return true;
}

void AskWelcomePack::addToCurrentScene() { shop_popup::addToRunningScene(this, Z_ORDER, NAME); }

void AskWelcomePack::give(int chips) {
    UserData::share()->setchip(UserData::share()->getChip() + chips);
    // The parent must be read before the removal below, which detaches this node and leaves
    // getParent() null.
    shop_popup::refreshLobby(getParent());
    removeFromParentAndCleanup(true);
}

void AskWelcomePack::cb_buy(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    Sound::share()->PlaySoundEffect("click", false);
    give(FREE_CHIPS);
}

void AskWelcomePack::cb_buy_10(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    ZuAdsManager* ads = ZuAdsManager::getInstance();
    // Asked again at the tap, because the video that was ready in init() may be gone by now. The
    // tap then just requests another one, and the pack stays open for a new try.
    if (!ads->isRewardAdReady()) {
        ads->loadRewardAd("");
        return;
    }
    AnalyticsManager::shared()->watchX10(VIDEO_LABEL);
    // The callback runs long after the tap and uses this, so it goes through the guard, a member
    // that ends together with the pack.
    ads->showRewardAd(_videoGuard([this](bool completed, int) {
        if (completed) {
            give(VIDEO_CHIPS);
        } else {
            // A video broken off credits nothing and leaves the pack open, so the free gift can
            // still be taken.
            Notice::show(this, Notice::WATCH_TO_THE_END, Notice::Place::MIDDLE);
        }
    }));
}

// Reached through the back key's entry made in init(), as no button is bound to it.
void AskWelcomePack::cb_back(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    Sound::share()->PlaySoundEffect("click", false);
    removeFromParentAndCleanup(true);
}
