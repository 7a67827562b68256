#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Additions to a text that is being built.
namespace StringBuilderExtensionMethods {

void Clear(std::string* builder);
/// One level of indentation is a tab, or else `indentSize` blanks.
void AppendIndent(std::string& builder, int indent, bool useTabs, int indentSize);
void AppendNewLineAndIndent(std::string& builder, int indent, bool useTabs, int indentSize);
/// "key:value", after a comma unless it is the first.
void AddStringBuilderKeyValue(std::string& builder, std::optional<std::string_view> key,
                              std::optional<std::string_view> value);

}  // namespace StringBuilderExtensionMethods
