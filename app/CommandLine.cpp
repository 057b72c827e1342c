/*
 * Turns the argument list into a filled CommandLine, or into an error text when something is
 * wrong. Parse makes one pass from left to right and stops at the first problem; an option with a
 * value consumes the next argument too, and numbers go through ToNumber. The rule that ties
 * --scene and --level to --dev waits until the pass is over.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// Succeeds only when the whole string is a number that fits T. from_chars stops at the first
// character it cannot use, so for "12x" p points at the x, short of the end. An empty string, a
// leading space or plus sign, and an overflow fail too.
template <class T>
bool ToNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::string CommandLine::Usage() {
  return "usage: ringsort [options]\n"
         "  --headless         run without a window (tests, tools, CI)\n"
         "  --data-dir DIR     keep the player's save in DIR (default $XDG_DATA_HOME/ringsort)\n"
         "  --seed N           seed the random source, for repeatable runs\n"
         "  --dev              enable the developer keys and panel\n"
         "  --scene FILE       with --dev: boot this scene document instead of the shipped one\n"
         "  --level FILE       with --dev: play this level template in place of the current level\n"
         "  --frames N         stop after N frames\n"
         "  --screenshot FILE  write the last frame to FILE as PNG\n"
         "  --size WxH         window size in pixels (default 540x960)\n"
         "  --help             show this help\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      // Moving i here keeps the loop from reading the value as an option of its own: for "--seed
      // 7" i goes from 0 to 1 and the loop carries on at 2.
      return &args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--dev") {
      cl.dev = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--data-dir") {
      auto* v = value("a directory");
      if (!v) return std::nullopt;
      cl.dataDir = *v;
    } else if (a == "--seed") {
      auto* v = value("a number");
      unsigned n = 0;
      if (!v) return std::nullopt;
      if (!ToNumber(*v, n)) {
        error = "--seed: not a number: " + *v;
        return std::nullopt;
      }
      cl.seed = n;
    } else if (a == "--frames") {
      auto* v = value("a number");
      int n = 0;
      if (!v) return std::nullopt;
      // Zero passes, and makes the main loop run no frame at all.
      if (!ToNumber(*v, n) || n < 0) {
        error = "--frames: not a frame count: " + *v;
        return std::nullopt;
      }
      cl.frames = n;
    } else if (a == "--screenshot") {
      auto* v = value("a file name");
      if (!v) return std::nullopt;
      cl.screenshot = *v;
    } else if (a == "--scene" || a == "--level") {
      auto* v = value("a file name");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = a + " needs a file name";
        return std::nullopt;
      }
      (a == "--scene" ? cl.scene : cl.level) = *v;
    } else if (a == "--size") {
      auto* v = value("WxH");
      if (!v) return std::nullopt;
      auto x = v->find('x');
      int w = 0, h = 0;
      // The npos test has to come first, because npos + 1 wraps to 0. "540x960" splits at index 3
      // into 540 and 960; both limits, 64 and 8192, are themselves accepted.
      if (x == std::string::npos || !ToNumber(v->substr(0, x), w) || !ToNumber(v->substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192) {
        error = "--size: expected WxH, such as 540x960: " + *v;
        return std::nullopt;
      }
      cl.width = w;
      cl.height = h;
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  // A player's run must not swap the game for another document.
  if (!cl.dev && (cl.scene || cl.level)) {
    // Tested after the loop so that --dev may also follow the option it unlocks. With both given,
    // the message names --scene.
    error = std::string(cl.scene ? "--scene" : "--level") + " is a developer aid: add --dev";
    return std::nullopt;
  }
  return cl;
}
