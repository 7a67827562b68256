/*
 * Keeps a game in a binary file, whose path Load and the saving methods both get from
 * CreateSavePath. Save calls DoSave, and again if that reports failure; each try serializes the
 * state afresh. Load answers a missing, unreadable or malformed file with none, so callers needn't
 * tell them apart.
 */
#include "game/levels/GameState.h"

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/device/Device.h"
#include "foundation/files/PelmorFileSystem.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/serialization/SerializationSurrogates.h"

namespace {

using PelmorFileSystem::Status;

// Reading and writing both take their serializer from here, so that they agree on how a Vector3 is
// stored. A new surrogate belongs here too.
BinarySerializer MakeSerializer() {
    BinarySerializer serializer;
    serializer.Surrogates.AddSurrogate<Vector3SerializationSurrogate>();
    return serializer;
}

}  // namespace

std::string GameState::CreateSavePath(std::string_view file) {
    return fmt::format("{}/{}.save", Device::Current().Facts.PersistentDataFolder, file);
}

std::optional<GameState> GameState::Load(std::string_view file) {
    const std::string path = CreateSavePath(file);
    Console::Info("Load Game State from:" + path);
    if (!PelmorFileSystem::FileExists(path)) {
        Console::Info("No Save File");
        return std::nullopt;
    }

    std::vector<uint8_t> bytes;
    if (PelmorFileSystem::ReadFile(path, bytes) != Status::Ok) return std::nullopt;
    try {
        // Building the string from both ends of the buffer keeps any zero bytes in the data.
        return MakeSerializer().Deserialize<GameState>(std::string(bytes.begin(), bytes.end()));
    } catch (const SerializationError& error) {
        PelmorLog::Error(_LogChannel, "{0}: {1}", path, error.what());
        return std::nullopt;
    }
}

bool GameState::Save(std::string_view file) const {
    if (DoSave(file)) return true;
    Console::Warning("Failed first save.... Attempting one more time");
    // The second result is final.
    return DoSave(file);
}

bool GameState::DoSave(std::string_view file) const {
    const std::string path = CreateSavePath(file);
    Console::Info("Save Game State to:" + path);
    const std::string bytes = MakeSerializer().Serialize(*this);
    const Status status = PelmorFileSystem::WriteFile(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // Runs on each failed try, so one Save can raise it twice.
    if (status != Status::Ok) PelmorAssert::Code(fmt::format("Failed to save game state.\n {}", NameOf(status)));
    return status == Status::Ok;
}
