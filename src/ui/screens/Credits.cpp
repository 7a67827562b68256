/*
 * Turns the credits resource into sections in two steps: the objects under "Sections", then the
 * objects under "People" in each. List elements of another kind are passed over and do not fail
 * the whole.
 */
#include "ui/screens/Credits.h"

#include "engine/resources/Resources.h"
#include "foundation/json/DictionaryHelper.h"
#include "foundation/json/JSONText.h"
#include "foundation/log/PelmorLog.h"

using namespace Pelmor::Utilities;

namespace {

constexpr std::string_view CreditsPath = "Config/credits";
constexpr std::string_view DefaultName = "Pelmor";

/// The elements of the list under the key that are objects.
std::vector<const JSONObject*> ObjectsIn(const JSONObject& parent, std::string_view key) {
    // The pointers refer into the parent, which has to outlive them.
    std::vector<const JSONObject*> objects;
    if (const JSONList* list = JSONTools::ReadJSONList(parent, key)) {
        for (const JSONValue& element : *list) {
            if (const auto* object = element.As<JSONObject>()) objects.push_back(object);
        }
    }
    return objects;
}

CreditsSection ReadSection(const JSONObject& object) {
    CreditsSection section{DictionaryHelper::ReadString(object, "Group")};
    for (const JSONObject* person : ObjectsIn(object, "People")) {
        // A person without a name still gets an entry, under the default one.
        section.People.push_back(DictionaryHelper::ReadString(*person, "Name", DefaultName));
    }
    return section;
}

}  // namespace

std::vector<CreditsSection> LoadCredits() {
    const Asset<TextAsset> file = Resources::Load<TextAsset>(CreditsPath);
    if (!file) return {};

    // Declared outside the try block, so sections read before an error are still returned.
    std::vector<CreditsSection> sections;
    try {
        // Text that yields no dictionary becomes an empty object, and so an empty result, without
        // an error.
        const JSONObject credits = dictionaryFromJson(file->Text).value_or(JSONObject());
        for (const JSONObject* section : ObjectsIn(credits, "Sections")) sections.push_back(ReadSection(*section));
    } catch (const JSONError& error) {
        PelmorLog::Error("UI_GameInfo", "Cannot read {0}: {1}", CreditsPath, error.what());
    }
    return sections;
}
