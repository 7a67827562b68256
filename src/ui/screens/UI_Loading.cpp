/*
 * Passes loading progress to the bar, if there is one.
 */
#include "ui/screens/UI_Loading.h"

#include "ui/widgets/UI_ProgressWidget.h"

void UI_Loading::SetProgress(float progress) {
    if (_ProgressBar) _ProgressBar->UpdateProgress(progress);
}
