#pragma once
// Our stand-in for the publisher's analytics SDK: each event becomes one JSON line in
// "analytics.ndjson" in the player's data folder, with the fields event, level, placement,
// time (UTC, ISO-8601) and session (one id per run), plus "extra" when the event carries more.
// It never throws into the game: a write that fails is logged once and the event dropped.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/Json.h"
#include "frame/Singleton.h"

class PublisherAnalytics : public Singleton<PublisherAnalytics> {
 public:
  static constexpr const char* kFileName = "analytics.ndjson";
  static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

  // Writes one event; `extra` (an object) holds values beyond the five fields.
  void Send(const std::string& event, std::optional<long> level, const std::string& placement = "",
            const engine::Json& extra = engine::Json::object());

  // The folder the file goes to: the one set here, else the folder of the player's save (none
  // for a store in memory, where events are only counted).
  // A new folder gets its own report of a failure.
  void SetDirectory(std::filesystem::path directory);
  std::filesystem::path FilePath() const;
  // Past this size the file moves to "analytics.1.ndjson".
  std::uintmax_t maxBytes = kDefaultMaxBytes;

  const std::string& session() const { return session_; }
  int sentCount() const { return sent_; }
  int droppedCount() const { return dropped_; }

 private:
  friend class Singleton<PublisherAnalytics>;
  PublisherAnalytics();

  std::filesystem::path directory_;
  std::string session_;
  int sent_ = 0;
  int dropped_ = 0;
  bool reportedFailure_ = false;
  bool reportedNoFolder_ = false;
};
