#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/web/UrlBuilder.h"

struct GETParameter {
    /// "Level (lvl)"
    std::string BuildFullDisplayName() const;

    std::string Name;
    std::string DisplayName;
};

/// Builds addresses from the names of parameters. A subclass says which names are allowed and what their values are.
class UrlHelper {
public:
    virtual ~UrlHelper() = default;

    /// Names that are not valid are left out.
    std::string BuildUrlWithParameters(std::string url, const std::vector<std::string>& parameterNames = {});

    /// Whether it is in the shared list.
    virtual bool IsGETParameterValid(std::string_view name) const;
    virtual std::string DetermineGETParameterValue(std::string_view /*name*/) const { return ""; }

    static int GETParameterCount();
    /// One with empty names for an index outside the list.
    static GETParameter FindGETParameterAtIndex(int index);
    /// -1 for a name that is empty or not in the list.
    static int DeterminGETParameterIndex(std::string_view name);

protected:
    /// The known parameters, shared by all instances.
    static std::vector<GETParameter>& GETParameters();

    UrlBuilder UrlContructor;
};
