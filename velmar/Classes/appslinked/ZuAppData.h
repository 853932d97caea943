#pragma once

#include <string>

// One of the publisher's other apps, as the remote configuration's "appMore" list gives it.
class ZuAppData {
public:
    // The app name that marks an entry which is never promoted.
    static constexpr const char* RESERVED_NAME = "Cheat";

    ZuAppData() = default;
    ZuAppData(std::string appName, std::string appPackageName, std::string appLinkIconUrl, std::string appInterstitialUrl)
        : _appName(std::move(appName)),
          _appPackageName(std::move(appPackageName)),
          _appLinkIconUrl(std::move(appLinkIconUrl)),
          _appInterstitialUrl(std::move(appInterstitialUrl)) {}

    virtual ~ZuAppData() = default;

    virtual const std::string& getAppName() const { return _appName; }
    virtual void setAppName(const std::string& name) { _appName = name; }
    // The app's store package name.
    virtual const std::string& getAppPackageName() const { return _appPackageName; }
    virtual void setAppPackageName(const std::string& package) { _appPackageName = package; }
    // The server's image key of the icon.
    virtual const std::string& getAppLinkIconUrl() const { return _appLinkIconUrl; }
    virtual void setAppLinkIconUrl(const std::string& key) { _appLinkIconUrl = key; }
    // The server's image key of the full-screen picture.
    virtual const std::string& getAppInterstitialUrl() const { return _appInterstitialUrl; }
    virtual void setAppInterstitialUrl(const std::string& key) { _appInterstitialUrl = key; }

private:
    std::string _appName;
    std::string _appPackageName;
    std::string _appLinkIconUrl;
    std::string _appInterstitialUrl;
};
