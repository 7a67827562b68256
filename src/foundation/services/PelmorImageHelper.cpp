#include "foundation/services/PelmorImageHelper.h"

#include "foundation/log/PelmorLog.h"

namespace {

void Refuse(std::string_view complaint) {
    PelmorLog::Error(PelmorImageHelper::LogChannel, complaint);
    (*PelmorImageHelper::OnSaveToGalleryFailedEvent)("Invalid Platform");
}

}  // namespace

PelmorImageHelper::PelmorImageHelper() {
    Expose("OnSaveToGallerySucceeded", [this] { OnSaveToGallerySucceeded(); });
    Expose("OnSaveToGalleryFailed", [this](const std::string& error) { OnSaveToGalleryFailed(error); });
}

void PelmorImageHelper::SaveImageToGallery(std::span<const uint8_t> imageData, const std::string& filename) {
    GetInstance().SaveImageToGallery_Internal(imageData, filename);
}

void PelmorImageHelper::CopyImageToGallery(const std::string& sourceFile, const std::string& filename) {
    GetInstance().CopyImageToGallery_Internal(sourceFile, filename);
}

void PelmorImageHelper::OnSaveToGallerySucceeded() {
    PelmorLog::Error(LogChannel, "OnSaveToGallerySucceeded");
    (*OnSaveToGallerySucceededEvent)();
}

void PelmorImageHelper::OnSaveToGalleryFailed(const std::string& error) {
    PelmorLog::Error(LogChannel, "OnSaveToGalleryFailed: {0}", error);
    (*OnSaveToGalleryFailedEvent)(error);
}

void PelmorImageHelper::SaveImageToGallery_Internal(std::span<const uint8_t> /*imageData*/,
                                                    const std::string& /*filename*/) {
    Refuse("SaveImageToGallery_Internal: Platform not supported!");
}

void PelmorImageHelper::CopyImageToGallery_Internal(const std::string& /*sourceFile*/,
                                                    const std::string& /*filename*/) {
    Refuse("CopyImageToGallery_Internal: Platform not supported!");
}
