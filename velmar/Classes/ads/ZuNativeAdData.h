#pragma once

#include <string>

// One native ad as the Android side delivers it: its texts, and the local files of its icon and
// picture, which the Android side has already downloaded.
class ZuNativeAdData {
public:
    ZuNativeAdData(std::string headline, std::string body, std::string callToAction, std::string iconPath,
                   std::string imagePath)
        : _headline(std::move(headline)),
          _body(std::move(body)),
          _callToAction(std::move(callToAction)),
          _iconPath(std::move(iconPath)),
          _imagePath(std::move(imagePath)) {}

    const std::string& getHeadline() const { return _headline; }
    const std::string& getBody() const { return _body; }
    const std::string& getCallToAction() const { return _callToAction; }
    const std::string& getIconPath() const { return _iconPath; }
    const std::string& getImagePath() const { return _imagePath; }

private:
    std::string _headline;
    std::string _body;
    std::string _callToAction;
    std::string _iconPath;
    std::string _imagePath;
};
