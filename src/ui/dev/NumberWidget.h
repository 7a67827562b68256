#pragma once

#include "ui/dev/NumberEntry.h"

/// A labelled field for a fraction or a whole number.
class NumberWidget : public NumberEntry {
public:
    void Init(std::string_view description, float value, const Delegate<void(float)>& callback);
    void Init(std::string_view description, int value, const Delegate<void(int)>& callback);

    Signal<float> OnChangedFloat;
    Signal<int> OnChangedInt;

private:
    void ReportEdit() override;
};
