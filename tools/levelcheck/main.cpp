// levelcheck [--seeds N] [--replays K|all] [--max-nodes M] [--part K/N] [--verbose] [template ...]
// Checks every template (default: the level list of the game scene): contract, a winning tap
// order per colour seed, and that order replayed through the game. --part K/N checks templates
// K, K+N, K+2N ... of the list (from 1), so that parts can run side by side. Exit 1 when a
// template is faulty or never won, 2 on bad options.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "tools/levelcheck/LevelCheck.h"

namespace {

std::vector<std::string> ShippedLevelList() {
  const engine::Json scene = engine::Json::parse(engine::AssetPaths::ReadText("scenes/GameScene.json"));
  std::vector<std::string> out;
  std::vector<const engine::Json*> todo{&scene};
  while (!todo.empty()) {
    const engine::Json& obj = *todo.back();
    todo.pop_back();
    if (obj.contains("components"))
      for (const engine::Json& c : obj["components"])
        if (c.value("type", "") == "LevelManager" && c.contains("levelList"))
          for (const engine::Json& p : c["levelList"]) out.push_back(p.get<std::string>());
    // A scene document lists its objects; an object lists its children.
    for (const char* key : {"objects", "children"})
      if (obj.contains(key))
        for (const engine::Json& child : obj[key]) todo.push_back(&child);
  }
  return out;
}

int Usage() {
  std::cerr << "usage: levelcheck [--seeds N] [--replays K|all] [--max-nodes M] [--part K/N] [--verbose] "
               "[template ...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  levelcheck::Options options;
  std::vector<std::string> paths;
  bool verbose = false;
  int part = 1, parts = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seeds") {
      const char* v = next();
      if (!v || std::atoi(v) < 1) return Usage();
      options.seeds.clear();
      for (int s = 1; s <= std::atoi(v); ++s) options.seeds.push_back(static_cast<unsigned>(s));
    } else if (a == "--replays") {
      const char* v = next();
      if (!v) return Usage();
      options.replays = std::string(v) == "all" ? -1 : std::atoi(v);
    } else if (a == "--max-nodes") {
      const char* v = next();
      if (!v || std::atol(v) < 1) return Usage();
      options.maxNodes = std::atol(v);
    } else if (a == "--part") {
      const char* v = next();
      if (!v || std::sscanf(v, "%d/%d", &part, &parts) != 2 || parts < 1 || part < 1 || part > parts) return Usage();
    } else if (a == "--verbose") {
      verbose = true;
    } else if (a.rfind("--", 0) == 0) {
      return Usage();
    } else {
      paths.push_back(a);
    }
  }
  if (!verbose) engine::Log::SetMinLevel(engine::LogLevel::Error);
  try {
    if (paths.empty()) paths = ShippedLevelList();
  } catch (const std::exception& e) {
    std::cerr << "levelcheck: cannot read the game scene's level list: " << e.what() << "\n";
    return 1;
  }
  if (paths.empty()) {
    std::cerr << "levelcheck: no templates\n";
    return 1;
  }
  if (parts > 1) {
    std::vector<std::string> mine;
    for (size_t i = static_cast<size_t>(part - 1); i < paths.size(); i += static_cast<size_t>(parts))
      mine.push_back(paths[i]);
    paths = mine;
  }
  int bad = 0;
  double total = 0.0;
  for (const std::string& path : paths) {
    levelcheck::Report r;
    try {
      r = levelcheck::CheckTemplate(path, options);
    } catch (const std::exception& e) {
      r.path = path;
      r.fault = e.what();
    }
    total += r.seconds;
    std::cout << levelcheck::Line(r) << std::endl;
    if (!r.Ok()) ++bad;
  }
  std::printf("%zu templates, %d faulty or never won, %.1f s\n", paths.size(), bad, total);
  return bad == 0 ? 0 : 1;
}
