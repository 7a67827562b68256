#pragma once

#include <functional>
#include <string>

/// The circumstances that the stand-ins report to the program.
struct HostOptions {
    /// What the remote-configuration service answers: a file or an http(s) address. Without one there is no service.
    std::string ConfigSource;
    /// As the system names it: language, country and encoding.
    std::string Locale = "en_US.UTF-8";
    /// Shows an http(s) address in the user's browser, and tells whether it could. Without it no page opens.
    std::function<bool(const std::string& address)> OpenBrowser;
    /// The AdMob stand-in reports from a thread of its own, as that SDK does. Without it, runs repeat frame for frame.
    bool AdMobHasOwnThread = false;
};

/// Defines every stand-in for what lies outside the program. Once a run, after the engine has started and before the
/// boot scene loads.
void InstallHost(const HostOptions& options = {});

/// The user's locale, from the environment.
std::string UserLocale();
