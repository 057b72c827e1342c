#pragma once
// The engine's logger: levels, a global switch and rich-text colour tags.
// Messages may carry <color="name">text</color> tags (as produced by the game's AddColorTag);
// on a terminal they become ANSI colours, elsewhere the tags are stripped.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg); }
  static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
  static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
  static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
  static void Write(LogLevel level, std::string_view msg);

  // The switch: when off, only errors are written.
  static void SetEnabled(bool on);
  static bool Enabled();
  static void SetMinLevel(LogLevel level);
  // Replaces the output (stderr by default); the sink receives the message with tags stripped.
  // Returns the previous sink so that tests can restore it.
  static Sink SetSink(Sink sink);

  static std::string StripTags(std::string_view msg);
  static std::string ToAnsi(std::string_view msg);
};

}  // namespace engine
