/*
 * Converts pacing tables to and from JSON through RecordJson, either into a new table or over one
 * that the caller already holds.
 */
#include "game/levels/LevelSettings.h"

#include "engine/records/RecordJson.h"

std::string LevelSettings::Serialize(const LevelSettings& settings) { return RecordJson::Write(settings); }

LevelSettings LevelSettings::Deserialize(std::string_view json) { return RecordJson::Read<LevelSettings>(json); }

LevelSettings& LevelSettings::Deserialize(std::string_view json, LevelSettings& settings) {
    RecordJson::Overwrite(json, settings);
    return settings;
}
