#include "tools/levelcheck/TapOrderSearch.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>

namespace levelcheck {

namespace {

constexpr int kSeats = 3;

struct Bottle {
  int colour;
  int count;
  bool operator<(const Bottle& o) const { return colour != o.colour ? colour < o.colour : count < o.count; }
};

// What changes as bands leave: the board, the slots (a multiset of colours), the bottles on show
// (their places do not matter to the rules) and the colours still queued.
struct State {
  TapOrderSearch::Bits gone;
  std::vector<int> slots;
  std::vector<Bottle> bottles;
  std::vector<int> queue;
  int left = 0;

  std::string Key() const {
    std::string k;
    k.reserve(gone.size() / 8 + slots.size() + bottles.size() * 2 + queue.size() + 4);
    unsigned char acc = 0;
    for (size_t i = 0; i < gone.size(); ++i) {
      acc = static_cast<unsigned char>(acc | (gone[i] ? 1u << (i % 8) : 0u));
      if (i % 8 == 7) {
        k.push_back(static_cast<char>(acc));
        acc = 0;
      }
    }
    k.push_back(static_cast<char>(acc));
    std::vector<int> s = slots;
    std::sort(s.begin(), s.end());
    k.push_back('|');
    for (int c : s) k.push_back(static_cast<char>(c));
    std::vector<Bottle> b = bottles;
    std::sort(b.begin(), b.end());
    k.push_back('|');
    for (const Bottle& x : b) {
      k.push_back(static_cast<char>(x.colour));
      k.push_back(static_cast<char>(x.count));
    }
    k.push_back('|');
    for (int c : queue) k.push_back(static_cast<char>(c));
    return k;
  }
};

// The next bottle's colour: the first queued colour not already on show, else the queue's head.
std::optional<int> NextColour(State& s) {
  if (s.queue.empty()) return std::nullopt;
  auto shown = [&s](int c) {
    return std::any_of(s.bottles.begin(), s.bottles.end(), [c](const Bottle& b) { return b.colour == c; });
  };
  auto it = std::find_if(s.queue.begin(), s.queue.end(), [&](int c) { return !shown(c); });
  if (it == s.queue.end()) it = s.queue.begin();
  const int c = *it;
  s.queue.erase(it);
  return c;
}

// A bottle comes to a free place and takes what waits for it in the slots; a bottle filled that
// way leaves at once and the place is refilled again.
void Refill(State& s) {
  for (;;) {
    std::optional<int> c = NextColour(s);
    if (!c) return;  // the place goes
    int take = 0;
    for (auto it = s.slots.begin(); it != s.slots.end() && take < kSeats;) {
      if (*it == *c) {
        it = s.slots.erase(it);
        ++take;
      } else {
        ++it;
      }
    }
    if (take < kSeats) {
      s.bottles.push_back({*c, take});
      return;
    }
  }
}

// Frees `band`: into the fullest open bottle of its colour, else a slot. False when that fills
// the last slot (the level is lost) or no slot is left.
bool Apply(const Puzzle& p, State& s, int band) {
  const int c = p.colour[static_cast<size_t>(band)];
  s.gone[static_cast<size_t>(band)] = true;
  --s.left;
  Bottle* best = nullptr;
  for (Bottle& b : s.bottles)
    if (b.colour == c && b.count < kSeats && (!best || b.count > best->count)) best = &b;
  if (best) {
    if (++best->count == kSeats) {
      s.bottles.erase(s.bottles.begin() + (best - s.bottles.data()));
      Refill(s);
    }
    return true;
  }
  if (static_cast<int>(s.slots.size()) + 1 >= p.slots) return false;
  s.slots.push_back(c);
  return true;
}

}  // namespace

bool TapOrderSearch::SideClear(const Puzzle& p, int band, int side, const Bits& gone) {
  for (const ProbeHit& h : p.probes[static_cast<size_t>(band)][static_cast<size_t>(side)]) {
    if (h.band == band) return true;
    if (h.band == ProbeHit::kSolid || !gone[static_cast<size_t>(h.band)]) return false;
  }
  // A probe that meets nothing has nothing in its way.
  return true;
}

bool TapOrderSearch::Free(const Puzzle& p, int band, const Bits& gone) {
  for (int w : p.waitsFor[static_cast<size_t>(band)])
    if (!gone[static_cast<size_t>(w)]) return false;
  return SideClear(p, band, 0, gone) || SideClear(p, band, 1, gone);
}

std::vector<int> TapOrderSearch::NeverFree(const Puzzle& p) {
  Bits gone(static_cast<size_t>(p.Bands()), false);
  for (bool changed = true; changed;) {
    changed = false;
    for (int b = 0; b < p.Bands(); ++b)
      if (!gone[static_cast<size_t>(b)] && Free(p, b, gone)) {
        gone[static_cast<size_t>(b)] = true;
        changed = true;
      }
  }
  std::vector<int> stuck;
  for (int b = 0; b < p.Bands(); ++b)
    if (!gone[static_cast<size_t>(b)]) stuck.push_back(b);
  return stuck;
}

TapOrderSearch::Result TapOrderSearch::Search(const Puzzle& p, long maxNodes) {
  Result result;
  const int n = p.Bands();
  // How many bands wait for each band: freeing those first opens the board.
  std::vector<int> opens(static_cast<size_t>(n), 0);
  for (int b = 0; b < n; ++b)
    for (int w : p.waitsFor[static_cast<size_t>(b)]) ++opens[static_cast<size_t>(w)];
  // Bands that nothing waits for and no other probe meets: alike to the rules within a colour.
  std::vector<bool> plain(static_cast<size_t>(n), true);
  for (int b = 0; b < n; ++b) {
    if (opens[static_cast<size_t>(b)] > 0) plain[static_cast<size_t>(b)] = false;
    for (const auto& side : p.probes[static_cast<size_t>(b)])
      for (const ProbeHit& h : side)
        if (h.band != b && h.band >= 0) plain[static_cast<size_t>(h.band)] = false;
  }

  State start;
  start.gone.assign(static_cast<size_t>(n), false);
  start.left = n;
  start.queue = p.queue;
  for (int i = 0; i < p.openPlaces; ++i) {
    std::optional<int> c = NextColour(start);
    if (!c) break;
    start.bottles.push_back({*c, 0});
  }

  std::unordered_set<std::string> seen;
  std::vector<int> order;
  std::function<bool(const State&)> dfs = [&](const State& s) -> bool {
    if (s.left == 0) return s.slots.empty();
    if (result.nodes >= maxNodes) {
      result.gaveUp = true;
      return false;
    }
    ++result.nodes;
    if (!seen.insert(s.Key()).second) return false;

    struct Move {
      int band;
      int score;
    };
    std::vector<Move> moves;
    // One plain band per colour.
    std::vector<bool> plainColourTaken(16, false);
    for (int b = 0; b < n; ++b) {
      if (s.gone[static_cast<size_t>(b)] || !Free(p, b, s.gone)) continue;
      const int c = p.colour[static_cast<size_t>(b)];
      int score = 0;
      int bestCount = -1;
      for (const Bottle& bt : s.bottles)
        if (bt.colour == c && bt.count < kSeats) bestCount = std::max(bestCount, bt.count);
      if (bestCount >= 0) {
        score = 1000 + bestCount * 100;
      } else {
        if (static_cast<int>(s.slots.size()) + 1 >= p.slots) continue;
        score = static_cast<int>(std::count(s.slots.begin(), s.slots.end(), c)) * 10;
      }
      score += opens[static_cast<size_t>(b)] * 20;
      if (plain[static_cast<size_t>(b)]) {
        const size_t slot = static_cast<size_t>(c) % plainColourTaken.size();
        if (plainColourTaken[slot]) continue;
        plainColourTaken[slot] = true;
      }
      moves.push_back({b, score});
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.score > b.score; });
    for (const Move& m : moves) {
      State next = s;
      if (!Apply(p, next, m.band)) continue;
      order.push_back(m.band);
      if (dfs(next)) return true;
      order.pop_back();
      if (result.gaveUp) return false;
    }
    return false;
  };
  if (dfs(start)) result.order = order;
  return result;
}

}  // namespace levelcheck
