#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/render/Gl.h"

class Shader;

/// The program that draws meshes with one surface shader, or with none.
class SurfaceProgram {
public:
    /// A colour of the material that the shader declares.
    struct ColorUniform {
        std::string Name;
        GLint Location;
    };

    explicit SurfaceProgram(bool hasShadows);
    /// A faulty shader gives an error line, and the look of a surface without one.
    SurfaceProgram(const Shader& shader, bool hasShadows);

    /// Writes the depths of meshes into a shadow map.
    static Gl::Program ForShadows();

    const Gl::Program& Program() const { return *_Program; }
    const std::vector<ColorUniform>& Colors() const { return _Colors; }

private:
    void Build(std::string_view source, bool hasShadows);
    void FindColors();

    std::optional<Gl::Program> _Program;
    std::vector<ColorUniform> _Colors;
};
