#pragma once

/// Lets templates and scenes name the engine's own components.
void RegisterEngineComponents();
