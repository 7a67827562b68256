#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Pelmor::Utilities {

/// A version number of four parts, major.minor.patch.build. 0.0.0.0 and any version with a negative part are invalid,
/// and an invalid version constrains nothing: every comparison with one, on either side, is true.
class ApplicationVersionInfo {
public:
    enum class VersionInfoField { VIF_Major = 0, VIF_Minor = 1, VIF_Patch = 2, VIF_Build = 3, VIF_COUNT = 4 };

    /// What every part becomes when the text is empty or faulty.
    static constexpr int Unset = -1;

    ApplicationVersionInfo() = default;
    explicit ApplicationVersionInfo(int major, int minor = 0, int patch = 0, int build = 0)
        : VersionValues{major, minor, patch, build} {}
    explicit ApplicationVersionInfo(std::optional<std::string_view> text) { SetFromString(text); }
    static ApplicationVersionInfo CreateFromKestanVersionString(std::string_view engineVersion);
    static std::string GetDefaultString() { return "0.0.0.0"; }

    /// Takes up to four numbers between dots, and ignores a suffix from "_" on. No text, no number or too many give
    /// 0.0.0.0; empty text or a piece that is not a number unsets the version.
    void SetFromString(std::optional<std::string_view> text);
    /// The same, but what cannot be used answers false and changes nothing.
    bool TrySetFromString(std::optional<std::string_view> text);
    /// From the first four numbers of the engine's version text: "7.1.4b2" gives 7.1.4.2.
    void FromKestanVersionString(std::string_view engineVersion);
    void SetFromValues(int major, int minor = 0, int patch = 0, int build = 0) {
        VersionValues = {major, minor, patch, build};
    }
    void SetFromApplicationVersionInfo(const ApplicationVersionInfo& other) { *this = other; }
    void SetAllVersionValues(int value) { VersionValues.fill(value); }
    bool CheckAllVersionValuesEqualTo(int value) const;

    /// Unset for a field that is none of the four.
    int GetVersionValue(VersionInfoField field) const;
    void SetVersionValue(VersionInfoField field, int value);
    int Major() const { return VersionValues[0]; }
    int Minor() const { return VersionValues[1]; }
    int Patch() const { return VersionValues[2]; }
    int Build() const { return VersionValues[3]; }
    void SetMajor(int value) { VersionValues[0] = value; }
    void SetMinor(int value) { VersionValues[1] = value; }
    void SetPatch(int value) { VersionValues[2] = value; }
    void SetBuild(int value) { VersionValues[3] = value; }

    bool IsValid() const;
    static bool IsValid(int major, int minor = 0, int patch = 0, int build = 0) {
        return ApplicationVersionInfo(major, minor, patch, build).IsValid();
    }

    /// True when either side is invalid, which settles any comparison.
    bool ComparisonValidityCheck(const ApplicationVersionInfo& other) const { return !IsValid() || !other.IsValid(); }
    bool EqualTo(const ApplicationVersionInfo& other) const { return CompareTo(&other) == 0; }
    bool GreaterThan(const ApplicationVersionInfo& other) const;
    bool LessThan(const ApplicationVersionInfo& other) const { return other.GreaterThan(*this); }
    bool GreaterThanOrEqualTo(const ApplicationVersionInfo& other) const { return CompareTo(&other) >= 0; }
    bool LessThanOrEqualTo(const ApplicationVersionInfo& other) const { return CompareTo(&other) <= 0; }
    /// 1, 0 or -1; 1 against no version, and 0 when either side is invalid.
    int CompareTo(const ApplicationVersionInfo* other) const;

    /// The same against one to four parts.
    bool ComparisonValidityCheck(int major, auto... rest) const { return ComparisonValidityCheck(Of(major, rest...)); }
    bool EqualTo(int major, auto... rest) const { return EqualTo(Of(major, rest...)); }
    bool GreaterThan(int major, auto... rest) const { return GreaterThan(Of(major, rest...)); }
    bool LessThan(int major, auto... rest) const { return LessThan(Of(major, rest...)); }
    bool GreaterThanOrEqualTo(int major, auto... rest) const { return GreaterThanOrEqualTo(Of(major, rest...)); }
    bool LessThanOrEqualTo(int major, auto... rest) const { return LessThanOrEqualTo(Of(major, rest...)); }

    /// Negative parts are left out, so an unset version is empty text.
    std::string GetString() const;
    std::string ToString() const { return GetString(); }

    std::array<int, 4> VersionValues{};

private:
    static ApplicationVersionInfo Of(auto... parts) { return ApplicationVersionInfo(parts...); }
};

}  // namespace Pelmor::Utilities
