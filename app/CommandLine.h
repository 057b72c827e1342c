#pragma once
// The options of the ringsort executable.
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  bool dev = false;
  bool help = false;
  std::optional<std::string> dataDir;
  std::optional<unsigned> seed;
  std::optional<int> frames;
  std::optional<std::string> screenshot;
  // Developer aids: another scene document to boot, a template to play in place of the level.
  std::optional<std::string> scene;
  std::optional<std::string> level;
  int width = 540;
  int height = 960;

  // Parses argv; on a bad option returns nullopt and fills `error`.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
};
