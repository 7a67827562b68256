/*
 * Checks that a back button is assigned before binding it as the way out.
 */
#include "ui/dev/UI_DevSimSettings.h"

#include "foundation/log/PelmorAssert.h"

void UI_DevSimSettings::Initialize(UIManager&) {
    PelmorAssert::Code(_Back != nullptr, "Sim Settings MUST have back button");
    BindBack(_Back);
}
