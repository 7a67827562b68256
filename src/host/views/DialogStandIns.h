#pragma once

class JavaRuntime;

/// The plug-in's alert, list picker, progress dialog and toast, drawn over the game with the engine's toolkit.
/// A cancelled alert replies with the index -1, and a cancelled picker with the option that was selected before.
void InstallDialogClasses(JavaRuntime& java);
