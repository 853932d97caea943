#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "appslinked/ZuAppsLinked.h"
#include "engine/platform/Image.h"

// Gives cross-promotion one app to promote, its 650 x 390 picture already cached in the
// writable folder so nothing is downloaded: a red field with a white band across its middle.
inline void promoteOneApp(const std::string& writablePath) {
    const int width = 650, height = 390;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const bool band = y >= 170 && y < 220;
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            pixel[0] = band ? 255 : 200;
            pixel[1] = band ? 255 : 60;
            pixel[2] = band ? 255 : 40;
            pixel[3] = 255;
        }
    }
    engine::Image* picture = engine::Image::create();
    ASSERT_TRUE(picture->initWithRawData(std::move(pixels), width, height));
    ASSERT_TRUE(picture->saveToFile(writablePath + "promo001.png"));
    ZuAppsLinked::getInstance()->handleAppData(
        R"({"appMore":[{"appLinkIconUrl":"promo001-picture","appInterstitialUrl":"promo001-picture",)"
        R"("appPackageName":"com.example.solitaire","appName":"Solitaire"}]})");
}
