/*
 * Registers the Java classes that the game calls, each answered by C++ code in this process.
 * InstallHost works on the current Java runtime, so it belongs before any code that looks these
 * classes up. The options supply the locale, the browser, the advertising thread and the
 * configuration source.
 */
#include "host/Host.h"

#include "engine/java/JavaRuntime.h"
#include "host/FileSystemStandIn.h"
#include "host/LocaleStandIn.h"
#include "host/LogStandIn.h"
#include "host/PackParserStandIn.h"
#include "host/SystemStandIn.h"
#include "host/ads/AdStandIns.h"
#include "host/cloud/AnalyticsStandIn.h"
#include "host/cloud/RemoteConfigStandIn.h"
#include "host/views/DialogStandIns.h"
#include "host/views/ServiceStandIns.h"
#include "host/views/WebViewStandIn.h"

void InstallHost(const HostOptions& options) {
    JavaRuntime& java = JavaRuntime::Current();
    InstallLogClass(java);
    InstallSystemClasses(java);
    InstallFileSystemClass(java);
    InstallLocaleClass(java, options.Locale);
    InstallPackParserClass(java);
    InstallDialogClasses(java);
    InstallServiceClasses(java);
    InstallWebViewClass(java, options.OpenBrowser);
    AdStandIns::Install(java, options.AdMobHasOwnThread);

    // Remote configuration and analytics add their methods to this one class.
    JavaObject& cloudBridge = java.DefineClass("com.pelmor.firebase.KestanFirebaseBridge");
    InstallRemoteConfigMethods(cloudBridge, options.ConfigSource);
    InstallAnalyticsMethods(cloudBridge);
}
