#pragma once

#include "ui/framework/BasicDialog.h"

/// The dialog of the game's user interface.
class UI_Dialog : public Pelmor::KGUI::BasicDialog {};
