/*
 * Keeps a material's colours in a list searched by name, where writing adds a missing name and
 * reading doesn't.
 */
#include "engine/render/Material.h"

#include "engine/records/RecordJson.h"

namespace {

// The reference points into the vector, so it holds only until the next entry is added.
Color& EntryFor(std::vector<NamedColor>& colors, std::string_view name) {
    for (NamedColor& color : colors) {
        if (color.Name == name) return color.Value;
    }
    return colors.emplace_back(NamedColor{std::string(name), Color::White()}).Value;
}

}  // namespace

Color Material::GetColor(std::string_view name) const {
    for (const NamedColor& color : Colors) {
        if (color.Name == name) return color.Value;
    }
    return Color::White();
}

void Material::SetColor(std::string_view name, Color color) { EntryFor(Colors, name) = color; }

void FieldCodec<std::vector<NamedColor>>::Read(const RecordNode& node, std::vector<NamedColor>& colors) {
    // A new name is added as white before its value is read.
    for (const std::string& name : node.Keys()) ReadField(*node.Find(name), EntryFor(colors, name));
}
