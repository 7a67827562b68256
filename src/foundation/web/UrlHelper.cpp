/*
 * Turns a list of parameter names into an address by asking two virtual methods, for each name,
 * whether it is allowed and what its value is. The base check is a linear search of one list
 * shared by all instances. Each instance keeps its own builder and reuses it from call to call.
 */
#include "foundation/web/UrlHelper.h"

#include "engine/core/RunLocal.h"
#include "foundation/text/CompositeFormat.h"

namespace {
RunLocal<std::vector<GETParameter>> SharedParameters;
}

std::string GETParameter::BuildFullDisplayName() const { return CompositeFormat("{0} ({1})", DisplayName, Name); }

std::string UrlHelper::BuildUrlWithParameters(std::string url, const std::vector<std::string>& parameterNames) {
    UrlContructor.SetUrl(std::move(url));
    // The builder still holds the parameters of the previous address, which would otherwise carry
    // over into this one.
    UrlContructor.ClearParameters();
    for (const std::string& name : parameterNames) {
        if (IsGETParameterValid(name)) UrlContructor.AddGETParameter(name, DetermineGETParameterValue(name));
    }
    return UrlContructor.ToString();
}

bool UrlHelper::IsGETParameterValid(std::string_view name) const { return DeterminGETParameterIndex(name) >= 0; }

int UrlHelper::GETParameterCount() { return static_cast<int>(GETParameters().size()); }

GETParameter UrlHelper::FindGETParameterAtIndex(int index) {
    return index >= 0 && index < GETParameterCount() ? GETParameters()[index] : GETParameter();
}

int UrlHelper::DeterminGETParameterIndex(std::string_view name) {
    for (int i = 0; !name.empty() && i < GETParameterCount(); ++i) {
        if (GETParameters()[i].Name == name) return i;
    }
    return -1;
}

std::vector<GETParameter>& UrlHelper::GETParameters() { return *SharedParameters; }
