#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

/// A closed line of (x, z) points.
using Contour = std::vector<Vector2>;

/// A coast as a harbour's scene describes it; docs/harbours.md explains it to designers. "Inland" is always the
/// distance from the waterline, negative out at sea.
struct CoastPlan {
    /// One piece of land.
    struct Shore {
        void Fields(auto& field) {
            field("Points", Points);
            field("Rounding", Rounding);
        }
        void OnAfterDeserialize();

        Contour Points;
        float Rounding = 20;  ///< How far from a corner its curve may begin.
    };

    /// A belt of ground, which climbs from where the one before it ends. The last goes on level for ever.
    struct Terrace {
        void Fields(auto& field) {
            field("Width", Width);
            field("Rise", Rise);
            field("Color", Tint);
        }
        void OnAfterDeserialize();

        float Width = 1;
        float Rise = 0;
        Color Tint;
    };

    /// A model set down by hand.
    struct Landmark {
        void Fields(auto& field) {
            field("Model", Model);
            field("At", At);
            field("Turn", Turn);
            field("Scale", Scale);
        }
        void OnAfterDeserialize();

        Asset<Mesh> Model;
        Vector2 At;
        float Turn = 0;
        float Scale = 1;
    };

    /// Copies of a model, scattered wherever there is room.
    struct Grove {
        void Fields(auto& field) {
            field("Model", Model);
            field("Count", Count);
            field("Inland", Inland);
            field("Scale", Scale);
            field("Turn", Turn);
        }
        void OnAfterDeserialize();

        Asset<Mesh> Model;
        int Count = 0;
        Vector2 Inland{8, 200};      ///< The least and the most, wandering as the terraces do.
        Vector2 Scale{0.75f, 1.1f};  ///< The least and the most.
        float Turn = 180;            ///< The most, either way.
    };

    /// Whether the arithmetic of outlines, which is in whole numbers, can be trusted there.
    static bool IsInReach(Vector2 point);

    void Fields(auto& field) {
        field("Shores", Shores);
        field("Margin", Margin);
        field("Terraces", Terraces);
        field("Roughness", Roughness);
        field("Landmarks", Landmarks);
        field("Groves", Groves);
    }
    /// Like those of the records above, it throws RecordError when no coast can be built from the values.
    void OnAfterDeserialize();

    std::vector<Shore> Shores;
    float Margin = 3;  ///< How far out in the shallows boats turn back.
    std::vector<Terrace> Terraces;
    float Roughness = 1;  ///< 0 for even belts of level ground, 1 for wandering and hummocky ones.
    std::vector<Landmark> Landmarks;
    std::vector<Grove> Groves;
};
