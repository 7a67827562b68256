#pragma once

class JavaRuntime;

/// The plug-in's four ad classes: one to start each of AppLovin, Chartboost and Facebook, and one that serves them all.
void InstallJavaAdClasses(JavaRuntime& java);
