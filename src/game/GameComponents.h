#pragma once

/// Lets templates and scenes name the game's components.
void RegisterGameComponents();
