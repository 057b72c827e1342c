/*
 * Builds a JSON object for each event and appends it to a file as one line, adding to either sent_
 * or dropped_. The session id is drawn once, in the constructor. The path is worked out on each
 * Send, so a call to SetDirectory takes effect with the next event.
 */
#include "services/PublisherAnalytics.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <random>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/store/AppendFile.h"

namespace {

std::string NewSessionId() {
  // Not the game's generator: a seeded run must draw the same levels with or without analytics.
  std::random_device device;
  // One draw fills the upper 32 bits and another the lower; the clock is mixed in because
  // random_device may repeat its sequence on some platforms.
  const std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
                             static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // Sixteen hex digits and the terminator; zero padding keeps the length fixed, so 255 ends in
  // 00ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

}  // namespace

PublisherAnalytics::PublisherAnalytics() : session_(NewSessionId()) {}

void PublisherAnalytics::SetDirectory(std::filesystem::path directory) {
  directory_ = std::move(directory);
  reportedFailure_ = false;
  reportedNoFolder_ = false;
}

std::filesystem::path PublisherAnalytics::FilePath() const {
  // An empty folder stays an empty path: joined with the file name it would become a relative path
  // into the working directory.
  const std::filesystem::path dir = directory_.empty() ? engine::AppendFile::DataDirectory() : directory_;
  return dir.empty() ? std::filesystem::path() : dir / kFileName;
}

void PublisherAnalytics::Send(const std::string& event, std::optional<long> level, const std::string& placement,
                              const engine::Json& extra) {
  try {
    engine::Json line = engine::Json::object();
    line["event"] = event;
    // A missing level or placement is written as null, so the field is still there; a level of 0
    // stays 0.
    line["level"] = level ? engine::Json(*level) : engine::Json(nullptr);
    line["placement"] = placement.empty() ? engine::Json(nullptr) : engine::Json(placement);
    line["time"] = engine::DateTime::Now().ToString();
    line["session"] = session_;
    if (extra.is_object() && !extra.empty()) line["extra"] = extra;

    const std::filesystem::path path = FilePath();
    if (path.empty()) {
      if (!reportedNoFolder_) engine::Log::Info("analytics: no data folder; events are not written");
      reportedNoFolder_ = true;
      ++dropped_;
      return;
    }
    // Invalid UTF-8 from outside text is replaced rather than refused.
    engine::AppendFile(path, maxBytes).AppendLine(line.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
    ++sent_;
  } catch (const std::exception& e) {
    ++dropped_;
    if (!reportedFailure_)
      engine::Log::Error(std::string("analytics: cannot write the event ") + event + ": " + e.what() +
                         "; further failures are not logged");
    // A later success does not clear this; only SetDirectory does.
    reportedFailure_ = true;
  }
}
