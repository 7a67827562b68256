#include "platform/config/XLSHelper.h"

#include "engine/java/JavaRuntime.h"
#include "foundation/json/JSONText.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Utilities {
namespace {

constexpr std::string_view ClassName = "com.pelmor.pelmorutilities.PelmorXLSHelper";

bool CheckRequest(const std::string& xlsText, const auto& handler) {
    const bool isWhole = !xlsText.empty() && handler;
    PelmorAssert::Code(isWhole, "XLSHelper: XLS text and Parse Complete handler must not be null");
    return isWhole;
}

std::optional<std::vector<std::string>> ElementTexts(std::string_view json) {
    const JSONValue list = ReadJSONOrNull(json);
    if (!list.As<JSONList>()) return std::nullopt;
    std::vector<std::string> texts;
    for (const JSONValue& element : *list.As<JSONList>()) texts.push_back(element.ToString());
    return texts;
}

}  // namespace

XLSHelper::XLSHelper() : PelmorXLSHelperClass(JavaRuntime::Current().FindClass(ClassName)) {
    PelmorLog::ErrorIf(!PelmorXLSHelperClass, _LogChannel, "\tFailed to retrieve android class {0}!", ClassName);
    Expose("OnParseComplete", [this](const std::string& text) { OnParseComplete(text); });
    Expose("OnParseListComplete", [this](const std::string& text) { OnParseListComplete(text); });
}

void XLSHelper::Parse(const std::string& xlsText, TextHandler onParseComplete) {
    if (!CheckRequest(xlsText, onParseComplete)) return;
    _OnParseComplete = std::move(onParseComplete);
    PelmorXLSHelperClass ? PelmorXLSHelperClass->Call("Parse", xlsText) : OnParseComplete("");
}

void XLSHelper::ParseList(const std::string& xlsText, ListHandler onParseListComplete) {
    if (!CheckRequest(xlsText, onParseListComplete)) return;
    _OnParseListComplete = std::move(onParseListComplete);
    PelmorXLSHelperClass ? PelmorXLSHelperClass->Call("ParseList", xlsText) : OnParseListComplete("");
}

void XLSHelper::OnParseComplete(const std::string& parsedText) {
    if (const TextHandler handler = _OnParseComplete) handler(parsedText);
}

void XLSHelper::OnParseListComplete(const std::string& parsedText) {
    if (const ListHandler handler = _OnParseListComplete) handler(ElementTexts(parsedText));
}

}  // namespace Pelmor::Utilities
