#pragma once
// A level reduced to what decides a win: which bands a band waits for, what its probes meet,
// its colour, the bottle queue, the open places and the slots. The search looks for a tap order
// that empties the board and the slots without filling the last slot.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace levelcheck {

struct ProbeHit {
  float distance = 0.0f;
  // Tie rule of the probe: the +offset ray (0) before the -offset ray (1) before the centre (2).
  int rank = 0;
  // The band the hit belongs to; kSolid for anything else on the band layer.
  int band = 0;
  static constexpr int kSolid = -1;
};

struct Puzzle {
  // Per band, in band order.
  std::vector<int> colour;
  // The bands that must have left before the band's posts take taps (its posts share a spot with
  // a higher band's post).
  std::vector<std::vector<int>> waitsFor;
  // Every hit of the three probe rays from each side (0 head, 1 end), nearest first.
  std::vector<std::array<std::vector<ProbeHit>, 2>> probes;
  // Bottle colours, in queue order.
  std::vector<int> queue;
  int slots = 0;
  int openPlaces = 0;

  int Bands() const { return static_cast<int>(colour.size()); }
};

class TapOrderSearch {
 public:
  using Bits = std::vector<bool>;

  struct Result {
    std::optional<std::vector<int>> order;
    long nodes = 0;
    // The node budget ran out before the search space did.
    bool gaveUp = false;
  };

  // Whether the side's probe, with the `gone` bands off the board, meets the band itself first.
  static bool SideClear(const Puzzle& p, int band, int side, const Bits& gone);
  // Whether a tap can free the band now (ignoring colours).
  static bool Free(const Puzzle& p, int band, const Bits& gone);
  // The bands that no order of taps can ever free, whatever the colours.
  static std::vector<int> NeverFree(const Puzzle& p);
  // Depth-first over tap orders, states already seen skipped, at most `maxNodes` states.
  static Result Search(const Puzzle& p, long maxNodes);
};

}  // namespace levelcheck
