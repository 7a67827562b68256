/*
 * Keeps the last accepted number as a float, with a flag for whether it is shown and reported as a
 * fraction or a whole number.
 */
#include "ui/dev/NumberEntry.h"

#include "engine/ui/Text.h"
#include "foundation/text/NumberText.h"

const std::string& NumberEntry::Label() const { return _Label->Value(); }

void NumberEntry::OnValueChanged(const std::string& text) {
    if (const std::optional<float> value = ParseNumber<float>(text)) {
        // Stored before the report, because the subclasses read it back through Value() and
        // WholeValue().
        _Value = *value;
        ReportEdit();
    } else {
        // In whole-number mode, "abc" typed after 2.7 puts back "2".
        _InputField->SetValue(_IsFloat ? NumberToText(_Value) : std::to_string(WholeValue()));
    }
}

void NumberEntry::InitEntry(std::string_view description, float value) {
    SetUp(description, value, true, NumberToText(value));
}

void NumberEntry::InitEntry(std::string_view description, int value) {
    SetUp(description, static_cast<float>(value), false, std::to_string(value));
}

int NumberEntry::WholeValue() const { return TruncateToInt(_Value); }

void NumberEntry::SetUp(std::string_view description, float value, bool isFloat, std::string_view text) {
    _Value = value;
    _IsFloat = isFloat;
    _Label->SetValue(description);
    _InputField->SetValue(text);
    // Drops the handler of an earlier setup, so that one edit isn't reported twice.
    _InputField->OnEndEdit.Clear();
    _InputField->OnEndEdit.Add({this, &NumberEntry::OnValueChanged});
}
