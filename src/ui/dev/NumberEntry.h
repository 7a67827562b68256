#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Controls.h"

/// Base of the labelled fields that take a number. An entry that is no number is put back and not reported.
class NumberEntry : public Component {
public:
    const std::string& Label() const;
    /// As it was entered, with its fraction even where whole numbers are reported.
    float Value() const { return _Value; }
    bool IsFloat() const { return _IsFloat; }

    /// The end of an edit.
    void OnValueChanged(const std::string& text);

    void Fields(auto& field) {
        field("_Label", _Label);
        field("_InputField", _InputField);
    }

protected:
    void InitEntry(std::string_view description, float value);
    void InitEntry(std::string_view description, int value);
    int WholeValue() const;

private:
    virtual void ReportEdit() = 0;

    void SetUp(std::string_view description, float value, bool isFloat, std::string_view text);

    Ref<UI::Text> _Label;
    Ref<UI::InputField> _InputField;
    float _Value = 0;
    bool _IsFloat = false;
};
