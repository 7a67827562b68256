#pragma once

#include <string>

class JavaObject;

/// The remote-configuration half of the cloud bridge. It answers with the JSON object in a file or at an http(s)
/// address, always and within 3 seconds: a source that fails gives a warning and the empty reply. With no source there
/// is no service.
void InstallRemoteConfigMethods(JavaObject& bridge, const std::string& source);
