/*
 * Answers which clip belongs to a cue, from one list for music and one for effects. Both lookups
 * go through EnsureLoaded, which reads the configuration file at most once and only if the scene
 * supplied no rows. LoadConfig checks the whole file before it replaces either list, and reports a
 * fault as an AssetError naming the file and the entry.
 */
#include "services/AudioResource.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"
#include "services/AudioClipNames.h"

namespace {

// The static initialiser runs once, however many components are reflected. The index i serves as
// the enum value, which relies on kAll being in value order.
void RegisterCueNames() {
  static const bool done = [] {
    engine::EnumNames::Table table;
    for (int i = 0; i < AudioClipNames::kCount; ++i)
      table.emplace_back(std::string(AudioClipNames::kAll[static_cast<size_t>(i)]), i);
    engine::EnumNames::Register(typeid(AudioClipType).name(), std::move(table));
    return true;
  }();
  (void)done;
}

// The first match wins, so a later row with the same cue is never reached.
engine::AudioClip FirstOf(const std::vector<SoundResource>& rows, AudioClipType type) {
  for (const SoundResource& row : rows)
    if (row.audioClipType == type) return row.audioClip;
  return {};
}

std::vector<SoundResource> ReadSection(const engine::Json& doc, const char* section,
                                       const std::string& file) {
  std::vector<SoundResource> rows;
  auto it = doc.find(section);
  if (it == doc.end())
    throw engine::AssetError(file, section, "missing; expected an object of cue: clip path");
  if (!it->is_object())
    throw engine::AssetError(
        file, section,
        "expected an object of cue: clip path, got " + engine::JsonText::Describe(*it));
  for (const auto& [cue, clip] : it->items()) {
    // The place names the entry in error messages, as in "music.DefaultBgm".
    const std::string place = std::string(section) + "." + cue;
    auto type = AudioClipNames::Find(cue);
    if (!type)
      throw engine::AssetError(file, place,
                               "unknown cue; expected one of " + AudioClipNames::List());
    if (!clip.is_string() || clip.get<std::string>().empty())
      throw engine::AssetError(file, place,
                               "expected a clip path, got " + engine::JsonText::Describe(clip));
    rows.push_back({*type, engine::AudioClip(clip.get<std::string>())});
  }
  return rows;
}

}  // namespace

void AudioResource::Reflect(engine::FieldVisitor& v) {
  RegisterCueNames();
  engine::Visit(v, "bgmSoundRes", bgmSoundRes);
  engine::Visit(v, "audioClipRes", audioClipRes);
  engine::Visit(v, "config", config);
}

engine::AudioClip AudioResource::GetBgm(AudioClipType type) {
  EnsureLoaded();
  return FirstOf(bgmSoundRes, type);
}

engine::AudioClip AudioResource::GetAudioClip(AudioClipType type) {
  EnsureLoaded();
  return FirstOf(audioClipRes, type);
}

void AudioResource::LoadConfig(const std::string& path) {
  const engine::Json doc = engine::JsonText::Parse(engine::AssetPaths::ReadText(path), path);
  if (!doc.is_object())
    throw engine::AssetError(path, "", "expected an object with \"music\" and \"effects\"");
  // Catches a misspelt section under its own name: with "efects" the error points at that key
  // instead of reporting "effects" as missing.
  for (const auto& [key, value] : doc.items())
    if (key != "music" && key != "effects")
      throw engine::AssetError(path, key, "unknown section; expected \"music\" or \"effects\"");
  // Both sections are read into locals, so a throw from here or from the check below leaves the
  // current lists and loaded_ unchanged.
  std::vector<SoundResource> music = ReadSection(doc, "music", path);
  std::vector<SoundResource> effects = ReadSection(doc, "effects", path);
  if (FirstOf(music, AudioClipType::DefaultBgm).empty())
    throw engine::AssetError(path, "music",
                             "no \"DefaultBgm\" clip; the music pool would stay silent");
  bgmSoundRes = std::move(music);
  audioClipRes = std::move(effects);
  loaded_ = true;
}

void AudioResource::EnsureLoaded() {
  if (loaded_) return;
  // Set before the attempt, so a faulty file is read and logged once and not again at each lookup.
  loaded_ = true;
  // One row in either list is enough to skip the file. A scene that lists a single effect
  // therefore gets no music rows from the configuration.
  if (!bgmSoundRes.empty() || !audioClipRes.empty() || config.empty()) return;
  try {
    LoadConfig(config);
  } catch (const engine::AssetError& e) {
    engine::Log::Error(std::string(e.what()) + " (" + DebugName() + " has no clips)");
  }
}
