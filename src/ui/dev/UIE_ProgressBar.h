#pragma once

#include "ui/widgets/ProgressBar.h"

/// A bar that starts half full.
class UIE_ProgressBar : public ProgressBar {
public:
    using ProgressBar::Init;

    UIE_ProgressBar() : ProgressBar(0.5f, "_Progress") {}

    void Fields(auto& field) { BarFields(field); }
};
