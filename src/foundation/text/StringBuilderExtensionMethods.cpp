#include "foundation/text/StringBuilderExtensionMethods.h"

#include <algorithm>

namespace StringBuilderExtensionMethods {

void Clear(std::string* builder) {
    if (builder) builder->clear();
}

void AppendIndent(std::string& builder, int indent, bool useTabs, int indentSize) {
    const std::string unit = useTabs ? "\t" : std::string(std::max(indentSize, 0), ' ');
    for (int i = 0; i < indent; ++i) builder += unit;
}

void AppendNewLineAndIndent(std::string& builder, int indent, bool useTabs, int indentSize) {
    builder += '\n';
    AppendIndent(builder, indent, useTabs, indentSize);
}

void AddStringBuilderKeyValue(std::string& builder, std::optional<std::string_view> key,
                              std::optional<std::string_view> value) {
    if (!builder.empty()) builder += ',';
    builder.append(key.value_or("nullKey")).append(":").append(value.value_or("nullVal"));
}

}  // namespace StringBuilderExtensionMethods
