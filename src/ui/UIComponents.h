#pragma once

/// Lets templates name the menu framework's components, the widgets and the screens.
void RegisterUIComponents();
