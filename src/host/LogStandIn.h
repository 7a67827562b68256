#pragma once

class JavaRuntime;

/// The plug-in's log class. Its lines go to the device's log, which decides whether information is shown.
void InstallLogClass(JavaRuntime& java);
