#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/records/RecordNode.h"
#include "engine/resources/Resource.h"

/// How a surface finds its colour: a .shader file of GLSL ES 3.0 that defines `vec4 Shade()`. It may use `vWorld`,
/// `vNormal`, `vColor` (the corner colour times "_Color"), `vUv`, `uTime` in seconds, `float Shadow()` (0 in shadow, 1
/// in the sun) and `vec3 Light(vec3 normal)`, and it declares each further colour of the material as a `uniform vec4`.
class Shader : public Resource {
public:
    std::string Source;
};

struct NamedColor {
    std::string Name;
    Color Value;
};

/// The look of one renderer. Without a shader, a surface has its corner colours times "_Color".
struct Material {
    static constexpr std::string_view MainColor = "_Color";

    /// White for a name that was never set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);

    void Fields(auto& field) {
        field("Shader", SurfaceShader);
        field("Colors", Colors);
        field("Lit", Lit);
        field("Transparent", Transparent);
    }

    Asset<Shader> SurfaceShader;
    std::vector<NamedColor> Colors;
    bool Lit = true;
    bool Transparent = false;  ///< Blended by its alpha over what is opaque, lowest first.
};

template <class T>
struct FieldCodec;

/// {"_Color": "#FF0000"}; the names that it leaves out keep their colours.
template <>
struct FieldCodec<std::vector<NamedColor>> {
    static void Read(const RecordNode& node, std::vector<NamedColor>& colors);
};
