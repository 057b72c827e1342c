#pragma once
// One template through the real game: loaded with the level contract enforced, its blocking
// relation read from the loaded board (shared spots from the posts, probes cast against the band
// colliders), a winning tap order searched for each colour seed, and that order replayed through
// the pointer until the game reports Completed.
#include <string>
#include <vector>

#include "tools/levelcheck/TapOrderSearch.h"

namespace playkit {
class PlayKit;
}

namespace levelcheck {

struct Options {
  std::vector<unsigned> seeds{1, 2, 3, 4, 5, 6};
  // Orders replayed through the game per template (the first seeds won); -1 for every won seed.
  int replays = 1;
  long maxNodes = 200000;
};

struct Report {
  std::string path;
  // A contract fault, a board that can never be cleared, or a replay that did not win.
  std::string fault;
  int bands = 0;
  int layers = 0;
  int seedsTried = 0;
  int seedsWon = 0;
  int replayed = 0;
  // Of the first seed won.
  int moves = 0;
  long nodes = 0;
  long maxSeedNodes = 0;
  int seedsGivenUp = 0;
  double seconds = 0.0;
  double replaySeconds = 0.0;

  bool Ok() const { return fault.empty() && seedsWon > 0; }
};

// The loaded level of `kit` as the search sees it.
Puzzle ReadPuzzle(playkit::PlayKit& kit);
// Plays `order` (band indexes) through the pointer; empty when the game ends Completed, else
// what went wrong.
std::string Replay(playkit::PlayKit& kit, const std::vector<int>& order);
Report CheckTemplate(const std::string& path, const Options& options);
// One line: path, bands, layers, seeds won of tried, moves, time; the fault if any.
std::string Line(const Report& r);

}  // namespace levelcheck
