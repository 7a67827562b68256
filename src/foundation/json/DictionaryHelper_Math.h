#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "foundation/json/DictionaryHelper.h"

// Vectors and rotations are lists of floats, colours are texts. These adds overwrite a key that is taken, and here
// `success` tells whether there was a value of the right form.
namespace Pelmor::Utilities::DictionaryHelper {

void AddVector3(JSONObject& dict, std::string_view key, Vector3 value);
void AddQuaternion(JSONObject& dict, std::string_view key, Quaternion value);
Vector3 ReadVector3(const JSONObject& dict, std::string_view key, Vector3 defaultValue = {}, bool* success = nullptr);
Quaternion ReadQuaternion(const JSONObject& dict, std::string_view key, Quaternion defaultValue = {},
                          bool* success = nullptr);

/// From a text such as "RGBA(1, 0.5, 0, 1)", else black. Throws JSONError when a component is not a number.
Color ReadColor(const JSONObject& dict, std::string_view key, bool* success = nullptr);
/// "#RRGGBB" for an opaque colour, else "#RRGGBBAA".
void WriteColorAsHexString(JSONObject& dict, std::string_view key, Color value);
Color ReadColorFromHexString(const JSONObject& dict, std::string_view key, Color defaultColor = Color::Clear(),
                             bool* success = nullptr);

}  // namespace Pelmor::Utilities::DictionaryHelper
