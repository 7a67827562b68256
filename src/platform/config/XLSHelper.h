#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"

namespace Pelmor::Utilities {

/// Hands a configuration pack to the Java parser, and passes its reply on. A new request replaces the handler of one
/// that still waits. Without the parser, a handler gets at once what it would get for a pack that doesn't parse.
class XLSHelper : public BridgeManager<XLSHelper> {
public:
    using TextHandler = std::function<void(const std::string&)>;
    using ListHandler = std::function<void(const std::optional<std::vector<std::string>>&)>;

    static constexpr std::string_view ObjectName = "PelmorXLSHelper";

    XLSHelper();

    static XLSHelper& Instance() { return GetInstance(); }

    void Parse(const std::string& xlsText, TextHandler onParseComplete);
    void ParseList(const std::string& xlsText, ListHandler onParseListComplete);

    /// The parser's replies.
    void OnParseComplete(const std::string& parsedText);
    void OnParseListComplete(const std::string& parsedText);

private:
    static constexpr std::string_view _LogChannel = "XLSHelper";

    JavaHandle PelmorXLSHelperClass;
    TextHandler _OnParseComplete;
    ListHandler _OnParseListComplete;
};

}  // namespace Pelmor::Utilities
