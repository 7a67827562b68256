#include "foundation/versions/ApplicationVersionInfo.h"

#include <algorithm>

#include "foundation/log/LogChannels.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Split.h"

namespace Pelmor::Utilities {
namespace {

using Values = std::array<int, 4>;

/// None when there is no piece, or more than a version has parts.
std::optional<std::vector<std::string_view>> DottedPieces(std::string_view text) {
    std::vector<std::string_view> pieces = Split(text.substr(0, text.find('_')), ".");
    std::erase(pieces, std::string_view());
    if (pieces.empty() || pieces.size() > Values().size()) return std::nullopt;
    return pieces;
}

std::vector<std::string_view> RunsOfDigits(std::string_view text) {
    constexpr std::string_view Digits = "0123456789";
    std::vector<std::string_view> runs;
    for (size_t start = text.find_first_of(Digits); start != std::string_view::npos && runs.size() < Values().size();) {
        const size_t end = text.find_first_not_of(Digits, start);
        runs.push_back(text.substr(start, end - start));
        start = text.find_first_of(Digits, end);
    }
    return runs;
}

/// None, with an error line, when a piece is not a number.
std::optional<Values> ParsePieces(const std::vector<std::string_view>& pieces, std::string_view wholeText) {
    Values values{};
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<int> value = ParseNumber<int>(pieces[i]);
        if (!value) {
            PelmorLog::Error(UtilitiesLogChannel, "Failed to parse application version: {0} due to exception: {1}",
                             wholeText, CompositeFormat("'{0}' is not a 32-bit integer", pieces[i]));
            return std::nullopt;
        }
        values[i] = *value;
    }
    return values;
}

}  // namespace

ApplicationVersionInfo ApplicationVersionInfo::CreateFromKestanVersionString(std::string_view engineVersion) {
    ApplicationVersionInfo version;
    version.FromKestanVersionString(engineVersion);
    return version;
}

void ApplicationVersionInfo::SetFromString(std::optional<std::string_view> text) {
    if (!TrySetFromString(text)) SetAllVersionValues(text && DottedPieces(*text) ? Unset : 0);
}

bool ApplicationVersionInfo::TrySetFromString(std::optional<std::string_view> text) {
    if (!text) return false;
    if (text->empty()) {
        SetAllVersionValues(Unset);
        return true;
    }
    const auto pieces = DottedPieces(*text);
    const std::optional<Values> values = pieces ? ParsePieces(*pieces, *text) : std::nullopt;
    if (values) VersionValues = *values;
    return values.has_value();
}

void ApplicationVersionInfo::FromKestanVersionString(std::string_view engineVersion) {
    VersionValues =
        ParsePieces(RunsOfDigits(engineVersion), engineVersion).value_or(Values{Unset, Unset, Unset, Unset});
}

bool ApplicationVersionInfo::CheckAllVersionValuesEqualTo(int value) const {
    return VersionValues == Values{value, value, value, value};
}

int ApplicationVersionInfo::GetVersionValue(VersionInfoField field) const {
    const auto index = static_cast<size_t>(field);
    return index < VersionValues.size() ? VersionValues[index] : Unset;
}

void ApplicationVersionInfo::SetVersionValue(VersionInfoField field, int value) {
    const auto index = static_cast<size_t>(field);
    if (index < VersionValues.size()) VersionValues[index] = value;
}

bool ApplicationVersionInfo::IsValid() const {
    return !CheckAllVersionValuesEqualTo(0) && *std::min_element(VersionValues.begin(), VersionValues.end()) >= 0;
}

bool ApplicationVersionInfo::GreaterThan(const ApplicationVersionInfo& other) const {
    return ComparisonValidityCheck(other) || VersionValues > other.VersionValues;
}

int ApplicationVersionInfo::CompareTo(const ApplicationVersionInfo* other) const {
    if (!other) return 1;
    if (ComparisonValidityCheck(*other) || VersionValues == other->VersionValues) return 0;
    return VersionValues > other->VersionValues ? 1 : -1;
}

std::string ApplicationVersionInfo::GetString() const {
    std::string text;
    for (size_t i = 0; i < VersionValues.size(); ++i) {
        if (VersionValues[i] < 0) continue;
        if (i > 0) text += '.';
        text += std::to_string(VersionValues[i]);
    }
    return text;
}

}  // namespace Pelmor::Utilities
