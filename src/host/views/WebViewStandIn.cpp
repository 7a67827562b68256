/*
 * Checks an address, passes it to the supplied browser launcher and tells the game that the view
 * has closed.
 */
#include "host/views/WebViewStandIn.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/java/JavaRuntime.h"
#include "host/WebAddress.h"

namespace {

/// A browser's launcher may split its argument at blanks.
bool IsOneWord(const std::string& text) {
    // Compared as unsigned, since a UTF-8 byte such as 0xC3 would be negative as a signed char and
    // count as a blank. Tabs and line breaks lie below the space and are refused too.
    return std::ranges::none_of(text, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace

void InstallWebViewClass(JavaRuntime& java, std::function<bool(const std::string& address)> openBrowser) {
    const auto show = [openBrowser](const std::string& address, bool /*showControls*/) {
        if (!IsWebAddress(address) || !IsOneWord(address)) {
            Console::Warning("\"" + address + "\" is not opened: it is no http or https address");
        } else if (!openBrowser || !openBrowser(address)) {
            Console::Warning("There is no browser to show " + address);
        }
        // Sent after a refused or failed address as well, so that a game waiting for the view to
        // close can go on.
        JavaRuntime::Current().SendMessage("PelmorOSWebViewManager", "OnWebViewClosed", "");
    };
    java.DefineClass("com.pelmor.pelmorutilities.PelmorAndroidWebView").Define("ShowWebPage", show);
}
