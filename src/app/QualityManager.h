#pragma once

#include "engine/resources/Resource.h"
#include "engine/scene/Component.h"

class MeshRenderer;
class Shader;
struct GamePreferences;
struct Scene;

/// Switches the water's shader and the shadows between high and low quality, as the player prefers, and does so again
/// for every scene that is loaded.
class QualityManager : public Component {
public:
    void Setup(const GamePreferences& preferences);
    /// Changes the active player's preference without saving it, and answers whether the quality is now high.
    bool ToggleQuality();

    void Fields(auto& field) {
        field("HighQualityWaterShader", HighQualityWaterShader);
        field("LowQualityWaterShader", LowQualityWaterShader);
    }

    Asset<Shader> HighQualityWaterShader;
    Asset<Shader> LowQualityWaterShader;

private:
    void OnStart() override;
    void OnSceneLoaded(const Scene& scene);

    Ref<MeshRenderer> _Water;
};
