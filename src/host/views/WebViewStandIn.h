#pragma once

#include <functional>
#include <string>

class JavaRuntime;

/// The plug-in's web view. It hands http and https addresses, and no others, to the user's browser. The page is out of
/// the game's sight from then on, so the view reports at once that it has closed.
void InstallWebViewClass(JavaRuntime& java, std::function<bool(const std::string& address)> openBrowser);
