#pragma once

class JavaRuntime;

/// The plug-in's permission and rating classes. A desktop has no permissions to ask for and no store to rate in, so
/// both end in an information line. The rating prompt counts its calls and its hours within one run.
void InstallServiceClasses(JavaRuntime& java);
