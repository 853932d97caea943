/*
 * Launches the game and stops its frame loop while it is in the background. The launch order
 * matters: the view and its design size come first, then the resource folder chosen from the
 * screen's shape, then the texture key and the packaged data read from that folder. The profile
 * and the first scene follow only when that data loads.
 */
#include "shell/AppDelegate.h"

#include "Config.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/ZipUtils.h"
#include "profile/UserData.h"
#include "shell/LayerWelcome.h"
#include "shell/PackagedData.h"
#include "shell/TextureKey.h"
#include "shop/MyPurchase.h"
#include "support/Kit.h"

namespace {
// The value Kit::getRatio gives for the 4:3 band, compared exactly.
constexpr float kTabletRatio = 1.333f;
}  // namespace

void AppDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::View::setGLContextAttrs(attrs);
}

// The match needs Kit::getRatio to return this very constant: 4.0f / 3 is about 1.33333, not
// 1.333f, and would pick the default folder.
std::string AppDelegate::chooseResourceFolder() { return Kit::getRatio() == kTabletRatio ? TABLET_FOLDER : DEFAULT_FOLDER; }

void AppDelegate::giveTextureKey() {
    // No key set: no encrypted texture can be read, and the packaged data holds none.
    if (Config::TEXTURE_KEY.empty()) return;
    auto parts = parseTextureKey(Config::TEXTURE_KEY);
    if (!parts) {
        engine::PlatformLog::write(engine::PlatformLog::Level::Error, "AppDelegate",
                                   "TEXTURE_KEY is not 32 hexadecimal digits; it is not used");
        return;
    }
    for (int i = 0; i < static_cast<int>(parts->size()); ++i) engine::ZipUtils::setPvrEncryptionKeyPart(i, (*parts)[i]);
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    engine::View* view = director->getOpenGLView();
    if (!view) {
        view = engine::View::create(VIEW_NAME);
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    // NO_BORDER fills the screen and crops what overflows: at 1024x768 the scale is the larger of
    // 0.8 and 1.067, so 960 of the 1280 design units stay visible across.
    view->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, engine::ResolutionPolicy::NO_BORDER);

    const std::string folder = chooseResourceFolder();
    MyPurchase::getInstance()->loadIAPPlugin();
    engine::FileUtils::getInstance()->setSearchPaths({folder});
    giveTextureKey();
    engine::Image::setPVRImagesHavePremultipliedAlpha(true);
    _launchProblem = packaged_data::load(folder);
    if (!_launchProblem.empty()) {
        engine::PlatformLog::write(engine::PlatformLog::Level::Error, "AppDelegate",
                                   "the game cannot start: " + _launchProblem);
        return false;
    }
    // Load() can write the save file: a stake of 50 left beside a balance of 950 is saved as 1000.
    // Running it after the check above leaves the profile untouched when the launch stops.
    UserData::share()->Load();

    director->runWithScene(LayerWelcome::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { engine::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::getInstance()->startAnimation(); }
