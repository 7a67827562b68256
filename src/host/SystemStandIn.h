#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/java/JavaObject.h"

class JavaRuntime;

/// The `State` of a java.util.HashMap, in the order in which its keys were first put, and of a Java array.
using JavaMapEntries = std::vector<std::pair<std::string, JavaValue>>;
using JavaArrayElements = std::vector<JavaValue>;

/// As much of Java's and Android's own classes as the program uses: maps, arrays, boxed integers, the system's version
/// and the activities.
void InstallSystemClasses(JavaRuntime& java);
