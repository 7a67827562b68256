#pragma once

class JavaRuntime;

/// The plug-in's file-system class. A desktop has one data folder, which serves as internal and as external storage.
void InstallFileSystemClass(JavaRuntime& java);
