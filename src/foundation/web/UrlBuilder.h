#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/OrderedMap.h"

/// Puts an address together with its query parameters, which it percent-encodes.
class UrlBuilder {
public:
    void SetUrl(std::string url) { _Url = std::move(url); }
    /// A second value for a name joins the first, after a comma.
    void AddGETParameter(std::string_view name, std::string_view value) { _GETParameters[name].emplace_back(value); }
    void ClearParameters() { _GETParameters.clear(); }

    std::string ToString() const;

private:
    std::string _Url;
    OrderedMap<std::string, std::vector<std::string>> _GETParameters;
};
