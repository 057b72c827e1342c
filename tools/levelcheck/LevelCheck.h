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
  // Search states over all seeds, and the most for one seed.
  long nodes = 0;
  long maxSeedNodes = 0;
  int seedsGivenUp = 0;
  double seconds = 0.0;
  double searchSeconds = 0.0;
  double replaySeconds = 0.0;
  // Replayed taps that had to wait for a leaving band to slide off.
  int retaps = 0;

  bool Ok() const { return fault.empty() && seedsWon > 0; }
};

// The loaded level of `kit` as the search sees it.
Puzzle ReadPuzzle(playkit::PlayKit& kit);
// Plays `order` (band indexes) through the pointer; empty when the game ends Completed, else
// what went wrong.
// A tap on a post whose spot a band that has just left still covers is made again once that band
// has slid off; `retaps` counts those.
std::string PlayOrder(playkit::PlayKit& kit, const std::vector<int>& order, int* retaps = nullptr);
// PlayOrder, and an error the game logs meanwhile is a fault too.
std::string Replay(playkit::PlayKit& kit, const std::vector<int>& order, int* retaps = nullptr);
Report CheckTemplate(const std::string& path, const Options& options);
// One line: path, bands, layers, seeds won of tried, moves, search states, time; the fault if any.
std::string Line(const Report& r);

}  // namespace levelcheck
