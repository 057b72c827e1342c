/*
 * Filters messages by level and sends the survivors to a replaceable sink or to stderr. One
 * mutex-guarded state holds the switch, the threshold and the sink. A single tag pattern serves
 * both outputs, which either remove rich-text tags or turn them into terminal escapes.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <regex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool enabled = true;
  LogLevel minLevel = LogLevel::Info;
  Log::Sink sink;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* AnsiFor(std::string_view name) {
  struct Entry {
    const char* name;
    const char* code;
  };
  static const Entry table[] = {
      {"red", "31"},   {"green", "32"}, {"yellow", "33"}, {"blue", "34"},  {"magenta", "35"},
      {"purple", "35"}, {"cyan", "36"},  {"white", "37"},  {"orange", "33"}, {"grey", "90"},
      {"gray", "90"},  {"black", "30"}, {"lime", "92"},   {"aqua", "96"},
  };
  for (const auto& e : table)
    if (name == e.name) return e.code;
  // An unknown colour name yields the reset code, so the text falls back to the terminal's
  // default.
  return "0";
}

// Matches <color="x">, <color=x>, </color> and the other simple rich-text tags.
const std::regex& TagPattern() {
  static const std::regex re(R"(<(/?)(color|b|i|size)(=\"?([^\">]*)\"?)?>)");
  return re;
}

}  // namespace

void Log::SetEnabled(bool on) {
  std::lock_guard lock(State().mutex);
  State().enabled = on;
}

bool Log::Enabled() {
  std::lock_guard lock(State().mutex);
  return State().enabled;
}

void Log::SetMinLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minLevel = level;
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  auto old = std::move(State().sink);
  State().sink = std::move(sink);
  return old;
}

std::string Log::StripTags(std::string_view msg) {
  return std::regex_replace(std::string(msg), TagPattern(), "");
}

std::string Log::ToAnsi(std::string_view msg) {
  std::string out;
  // The regex iterators point into this copy, so it must outlive the loop.
  std::string s(msg);
  auto begin = std::sregex_iterator(s.begin(), s.end(), TagPattern());
  size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    // Copies the plain text between tags: in "a<color=red>b</color>" the first match starts at 1
    // and is 11 long, so last becomes 12 and "b" is copied next.
    out.append(s, last, m.position() - last);
    const bool closing = m[1].length() > 0;
    const std::string tag = m[2];
    if (tag == "color") {
      out += closing ? "\x1b[0m" : std::string("\x1b[") + AnsiFor(m[4].str()) + "m";
    } else if (tag == "b") {
      out += closing ? "\x1b[22m" : "\x1b[1m";
    } else if (tag == "i") {
      out += closing ? "\x1b[23m" : "\x1b[3m";
    }
    // A size tag matches no branch above, so it is skipped here without output.
    last = m.position() + m.length();
  }
  out.append(s, last, std::string::npos);
  return out;
}

void Log::Write(LogLevel level, std::string_view msg) {
  std::lock_guard lock(State().mutex);
  auto& st = State();
  // Errors pass both the switch and the threshold.
  if (level != LogLevel::Error && (!st.enabled || level < st.minLevel)) return;
  if (st.sink) {
    // Runs with the mutex held, so a sink must not call back into the logger's locking methods.
    st.sink(level, StripTags(msg));
    return;
  }
  static const char* names[] = {"debug", "info", "warning", "error"};
  // Checked once, at the first write that reaches stderr, and kept afterwards.
  static const bool tty = isatty(fileno(stderr));
  const std::string text = tty ? ToAnsi(msg) : StripTags(msg);
  std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(level)], text.c_str());
}

}  // namespace engine
