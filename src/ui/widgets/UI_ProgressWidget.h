#pragma once

#include "ui/widgets/ProgressBar.h"

/// The loading screen's bar, which starts empty.
class UI_ProgressWidget : public ProgressBar {
public:
    UI_ProgressWidget() : ProgressBar(0, "_ProgressBar") {}

    void Fields(auto& field) { BarFields(field); }
};
