/*
 * Splits a configuration pack into named files and sends them on as JSON, either as a list of
 * texts or as one object. Both Java methods come from ParseAndReply and differ only in the name of
 * the reply and the function that writes it. The outcome is not a return value: it goes out
 * through SendMessage, even when the pack can't be parsed.
 */
#include "host/PackParserStandIn.h"

#include <optional>
#include <vector>

#include "engine/java/JavaRuntime.h"
#include "engine/records/RecordJson.h"

namespace {

constexpr std::string_view Heading = "=== ";

struct PackedFile {
    std::string Name;
    std::string Data;

    void Fields(auto& field) {
        field("name", Name);
        field("data", Data);
    }
};

/// With its line break, if it has one.
std::string_view TakeLine(std::string_view& text) {
    const size_t lineBreak = text.find('\n');
    // The last line may lack a break. Adding 1 to npos would then give a length of 0, and
    // ParsePack would loop forever on a text that never shrinks.
    const std::string_view line = text.substr(0, lineBreak == text.npos ? text.npos : lineBreak + 1);
    text.remove_prefix(line.size());
    return line;
}

// For a text of nothing but blanks, npos + 1 wraps to 0 and leaves an empty text.
std::string_view TrimEnd(std::string_view text) { return text.substr(0, text.find_last_not_of(" \t\r\n") + 1); }

std::optional<std::vector<PackedFile>> ParsePack(std::string_view pack) {
    std::vector<PackedFile> files;
    while (!pack.empty()) {
        const std::string_view line = TakeLine(pack);
        if (line.starts_with(Heading)) {
            // A repeated name isn't merged with the earlier file but starts a second one.
            files.push_back({.Name = std::string(TrimEnd(line.substr(Heading.size())))});
        } else if (!files.empty()) {
            // The line break is kept, so content stays as it was. A line with "#" counts as
            // content here, because this case comes before the one for comments.
            files.back().Data += line;
        } else if (!line.starts_with('#') && !TrimEnd(line).empty()) {
            return std::nullopt;
        }
    }
    return files;
}

/// A list with each file's JSON as a text.
void WriteAsList(RecordWriter& writer, const std::vector<PackedFile>& files) {
    writer.BeginList();
    for (const PackedFile& file : files) writer.Text(RecordJson::Write(file));
    writer.EndList();
}

/// An object of name to content.
void WriteAsObject(RecordWriter& writer, const std::vector<PackedFile>& files) {
    FieldWriter member{writer};
    writer.BeginObject();
    for (const PackedFile& file : files) member(file.Name, file.Data);
    writer.EndObject();
}

auto ParseAndReply(const char* reply, void (*write)(RecordWriter&, const std::vector<PackedFile>&)) {
    return [=](const std::string& pack) {
        RecordWriter writer;
        // A failed parse writes nothing, while an empty pack still gives an empty list or object.
        if (const auto files = ParsePack(pack)) write(writer, *files);
        JavaRuntime::Current().SendMessage("PelmorXLSHelper", reply, writer.Json());
    };
}

}  // namespace

void InstallPackParserClass(JavaRuntime& java) {
    JavaObject& parser = java.DefineClass("com.pelmor.pelmorutilities.PelmorXLSHelper");
    parser.Define("ParseList", ParseAndReply("OnParseListComplete", WriteAsList));
    parser.Define("Parse", ParseAndReply("OnParseComplete", WriteAsObject));
}
