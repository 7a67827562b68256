#pragma once

#include <string_view>

/// Makes every layer's components known to templates and scenes.
void RegisterApplicationComponents();

/// Starts the game in the running engine: the boot scene is loaded, and its boot begins with the next frame. When that
/// fails, now or later in the boot, the program ends as with AbortApplication.
void StartApplication();

/// Whether boot stages are still to come. Throws unless the boot scene has been loaded.
bool IsApplicationBooting();

/// For what the game cannot run without: writes one error line and asks the engine to quit with a failing status.
void AbortApplication(std::string_view reason);
