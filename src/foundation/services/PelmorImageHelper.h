#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "foundation/bridge/BridgeManager.h"

/// Saves pictures to the device's gallery. This platform has none, so every request fails.
class PelmorImageHelper : public BridgeManager<PelmorImageHelper> {
public:
    static constexpr std::string_view ObjectName = "PelmorImageHelper";
    static constexpr std::string_view LogChannel = "ImageHelper";

    PelmorImageHelper();

    static void SaveImageToGallery(std::span<const uint8_t> imageData, const std::string& filename);
    static void CopyImageToGallery(const std::string& sourceFile, const std::string& filename);

    /// A platform's replies.
    void OnSaveToGallerySucceeded();
    void OnSaveToGalleryFailed(const std::string& error);

    static inline RunLocal<Signal<>> OnSaveToGallerySucceededEvent;
    static inline RunLocal<Signal<const std::string&>> OnSaveToGalleryFailedEvent;

protected:
    virtual void SaveImageToGallery_Internal(std::span<const uint8_t> imageData, const std::string& filename);
    virtual void CopyImageToGallery_Internal(const std::string& sourceFile, const std::string& filename);
};
