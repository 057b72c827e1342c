/*
 * Checks whether a level template can be won. For each seed it loads the level, reduces the live
 * scene to a Puzzle of plain indices, searches that for a winning tap order and, within the replay
 * limit, plays the order in a fresh scene to see the game reach Completed. A band is known
 * throughout by its position in the kit's AllBands(), so the searched and the replayed scene must
 * list the bands in the same order. The first fault ends the check, and the Report collected so
 * far is what gets printed.
 */
#include "tools/levelcheck/LevelCheck.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "frame/GlobalModelMgr.h"
#include "frame/NameCode.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/Pedestal.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"
#include "puzzle/RingProbe.h"
#include "puzzle/SlotMgr.h"
#include "tools/playkit/PlayKit.h"

namespace levelcheck {

namespace {

// Gives -1 for a band that isn't in the list, null included.
int IndexOf(const std::vector<Ring*>& bands, const Ring* band) {
  auto it = std::find(bands.begin(), bands.end(), band);
  return it == bands.end() ? -1 : static_cast<int>(it - bands.begin());
}

// The probe's three rays from one side's handle, every hit kept.
std::vector<ProbeHit> ProbeAll(const RingAni& ani, E_HeadOrEnd side, const std::vector<Ring*>& bands) {
  std::vector<ProbeHit> hits;
  engine::Transform* handle = ani.HandleTransform(side);
  if (!handle) return hits;
  const glm::vec3 r = ani.transform().right();
  const glm::vec3 f = ani.transform().forward();
  const GlobalModelMgr* tuning = GlobalModelMgr::Instance();
  // Without a GlobalModelMgr in the scene the side rays fall back to an offset of 0.1.
  const float a = tuning ? tuning->occlusionDetectionTopDownOffset : 0.1f;
  // The head's rays run against the band's right axis, the end's along it.
  const glm::vec3 dir = side == E_HeadOrEnd::Head ? -r : r;
  // The position in this array is the ray's rank: 0 and 1 are the side rays, 2 starts at the
  // handle itself.
  const glm::vec3 origins[3] = {handle->position() + a * f, handle->position() - a * f, handle->position()};
  for (int rank = 0; rank < 3; ++rank) {
    for (const engine::RaycastHit& h :
         engine::Physics::RaycastAll(origins[rank], dir, RingProbe::kMaxDistance, 1 << NameCode::Layer13,
                                     engine::QueryTriggerInteraction::Ignore)) {
      RingAni* owner = RingProbe::BandOf(h);
      // A collider that belongs to no listed band is kept as kSolid, not dropped, so the search
      // still sees that something is there.
      const int band = owner && owner->ring ? IndexOf(bands, owner->ring.get()) : -1;
      hits.push_back({h.distance, rank, band < 0 ? ProbeHit::kSolid : band});
    }
  }
  // Nearest first. Equal distances go by rank, which fixes their order: of two hits at 0.4 with
  // ranks 2 and 0, the one with rank 0 comes first.
  std::sort(hits.begin(), hits.end(), [](const ProbeHit& x, const ProbeHit& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.rank < y.rank;
  });
  return hits;
}

int ColourIndex(ColorType c) { return static_cast<int>(c); }

std::string BandName(const Ring& band) { return band.gameObject().name(); }

// The manager's direct children that hold bands.
int LayersHoldingBands(const RingManager& board, const std::vector<Ring*>& bands) {
  std::vector<const engine::Transform*> layers;
  for (const Ring* band : bands) {
    // Climbs until the parent is the manager, so a band nested deeper still counts for its top
    // layer. A band outside the manager ends at a root without a parent and is not counted.
    const engine::Transform* t = &band->transform();
    while (t->parent() && t->parent() != &board.transform()) t = t->parent();
    if (t->parent() && std::find(layers.begin(), layers.end(), t) == layers.end()) layers.push_back(t);
  }
  return static_cast<int>(layers.size());
}

// The fixed camera sees the board between the slot row and the bottle row.
constexpr float kViewHalfWidth = 2.65f;
constexpr float kViewHalfDepth = 2.3f;
// How far a loop reaches past its post.
constexpr float kLoopReach = 0.25f;

// The first band whose loop leaves the camera's view, with where; empty when all fit.
std::string OutOfView(const std::vector<Ring*>& bands) {
  // Relies on ReadPuzzle having run on the same level: it throws for a band without a model, so
  // `ani` is not tested here.
  for (const Ring* band : bands) {
    const RingAni* ani = band->ringAni.get();
    for (const Pedestal* post : {ani->pedestalHead.get(), ani->pedestalEnd.get()}) {
      if (!post) continue;
      const glm::vec3 at = post->transform().position();
      // With the loop's reach taken off, a post must lie within 2.40 in x and 2.05 in z. One at x
      // = 2.50 reaches 2.75 and is reported.
      if (std::abs(at.x) + kLoopReach > kViewHalfWidth || std::abs(at.z) + kLoopReach > kViewHalfDepth) {
        char where[96];
        std::snprintf(where, sizeof where, " has a post at (%.2f, %.2f), outside the view", at.x, at.z);
        return BandName(*band) + where;
      }
    }
  }
  return "";
}

}  // namespace

// Takes a snapshot of a level that has just been loaded, so call it before the first tap. Entry i
// of `colour`, `waitsFor` and `probes` belongs to band i. Throws if a band has no model.
Puzzle ReadPuzzle(playkit::PlayKit& kit) {
  LevelMessage& level = kit.Level();
  const std::vector<Ring*>& bands = kit.AllBands();
  Puzzle p;
  const size_t n = bands.size();
  p.colour.resize(n);
  p.waitsFor.resize(n);
  p.probes.resize(n);
  for (size_t i = 0; i < n; ++i) {
    Ring& band = *bands[i];
    p.colour[i] = ColourIndex(band.ColorType);
    RingAni* ani = band.ringAni.get();
    if (!ani) throw std::runtime_error(BandName(band) + ": no band model");
    // Slot 0 holds the head's hits and slot 1 the end's.
    p.probes[i][0] = ProbeAll(*ani, E_HeadOrEnd::Head, bands);
    p.probes[i][1] = ProbeAll(*ani, E_HeadOrEnd::End, bands);
    // A post that has hidden a lower band's post holds that band until this band has left.
    for (Pedestal* post : {ani->pedestalHead.get(), ani->pedestalEnd.get()}) {
      if (!post) continue;
      for (const auto& hidden : post->colliders) {
        Pedestal* q = hidden ? hidden->GetComponent<Pedestal>() : nullptr;
        // Follows the hidden collider to its post, model and band. A gap anywhere on the way gives
        // -1, and the collider is skipped.
        const int lower = q && q->ringAni && q->ringAni->ring ? IndexOf(bands, q->ringAni->ring.get()) : -1;
        if (lower >= 0 && lower != static_cast<int>(i)) {
          // The entry goes to the lower band: if a post of band 4 hides one of band 1,
          // `waitsFor[1]` receives 4.
          auto& w = p.waitsFor[static_cast<size_t>(lower)];
          // Both posts of a band can cover the same lower band, so an index already present isn't
          // added again.
          if (std::find(w.begin(), w.end(), static_cast<int>(i)) == w.end()) w.push_back(static_cast<int>(i));
        }
      }
    }
  }
  for (ColorType c : level.ReceiveObjColorList()) p.queue.push_back(ColourIndex(c));
  p.slots = level.LevelData.StartSlotCount();
  p.openPlaces = level.LevelData.StartBottleCount();
  return p;
}

namespace {

// Errors the game logs while it is played; passed on to the output as well.
class ErrorTap {
 public:
  // Puts itself in front of the current sink and hands each message on to it. The destructor puts
  // the old sink back, so taps must end in the reverse order of their creation.
  ErrorTap() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& msg) {
      // Only the first error is kept, as later ones may just follow from it.
      if (level == engine::LogLevel::Error && first_.empty()) first_ = msg;
      if (previous_) previous_(level, msg);
    });
  }
  ~ErrorTap() { engine::Log::SetSink(previous_); }
  // The installed sink captures `this`, and a copy's destructor would restore the old sink a
  // second time.
  ErrorTap(const ErrorTap&) = delete;
  ErrorTap& operator=(const ErrorTap&) = delete;
  const std::string& first() const { return first_; }

 private:
  engine::Log::Sink previous_;
  std::string first_;
};

}  // namespace

// Plays the order while listening for errors. A failed move is reported ahead of a logged error,
// so the error text appears only when the order itself went through.
std::string Replay(playkit::PlayKit& kit, const std::vector<int>& order, int* retaps) {
  ErrorTap errors;
  std::string failed = PlayOrder(kit, order, retaps);
  if (failed.empty() && !errors.first().empty()) failed = "the game logged an error: " + errors.first();
  return failed;
}

// Returns an empty string for a win, otherwise the first thing that went wrong. `order` holds
// positions in AllBands() and is not range-checked; `retaps` may be null.
std::string PlayOrder(playkit::PlayKit& kit, const std::vector<int>& order, int* retaps) {
  const std::vector<Ring*>& bands = kit.AllBands();
  for (size_t step = 0; step < order.size(); ++step) {
    Ring& band = *bands[static_cast<size_t>(order[step])];
    const std::string at = "move " + std::to_string(step + 1) + " (" + BandName(band) + ")";
    if (kit.State() != GameState::Playing)
      return at + ": the game left play (state " + std::to_string(static_cast<int>(kit.State())) + ")";
    RingAni* ani = band.ringAni.get();
    // Tries the head post, then the end post, and taps the first that is tappable and not covered.
    // Null means that no tap was made.
    auto tapFree = [&]() -> Pedestal* {
      for (Pedestal* p : {ani->pedestalHead.get(), ani->pedestalEnd.get()})
        if (p && playkit::PlayKit::Tappable(*p) && !p->IsOcclusionDetection()) {
          kit.TapPost(*p);
          return p;
        }
      return nullptr;
    };
    // Asks for the board's bands afresh on each call, since a tap changes them.
    auto stillOnBoard = [&]() {
      const std::vector<Ring*> left = kit.BoardBands();
      return std::find(left.begin(), left.end(), &band) != left.end();
    };
    Pedestal* post = tapFree();
    // One retry is allowed, both when no post was free and when the tap left the band on the
    // board.
    if (!post || stillOnBoard()) {
      // A band that has just left still covers the spot it shared until it has slid off; a
      // player's second tap comes after that.
      kit.WaitForRest(8.0f);
      post = tapFree();
      if (retaps) ++*retaps;
    }
    if (!post) return at + ": neither post takes a free tap";
    if (stillOnBoard()) return at + ": the tap on its " + (post->isHead ? "head" : "end") + " post did not free it";
    // Only the bottle row is waited for here, not the whole board, so a band may still be sliding
    // off when the next move starts.
    if (!kit.WaitForBottles(8.0f)) return at + ": the bottle row did not come to rest";
  }
  kit.WaitForRest(8.0f);
  // The end-of-level test runs at the last landing or bottle break.
  kit.Seconds(0.2f);
  if (kit.State() != GameState::Completed) {
    // The number of bands left in the slots helps tell a jammed slot row from a level that stopped
    // for another reason.
    const int inSlots = static_cast<int>(kit.Level().SlotMgr()->currentRingList.size());
    return "after " + std::to_string(order.size()) + " moves the game is not Completed (state " +
           std::to_string(static_cast<int>(kit.State())) + ", " + std::to_string(inSlots) + " in the slots)";
  }
  return "";
}

// Runs the seeds in order and stops at the first fault. A seed without a winning order is not a
// fault; it just isn't counted as won.
Report CheckTemplate(const std::string& path, const Options& options) {
  const auto t0 = std::chrono::steady_clock::now();
  Report r;
  r.path = path;
  // Every return goes through here, so the total time is filled in for faults as well.
  auto finish = [&]() -> Report {
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
  };
  // One game scene serves the searches: a template is read and expanded once per scene, and a
  // level loaded again starts afresh. A replay gets a scene of its own.
  std::unique_ptr<playkit::PlayKit> searchKit;
  for (unsigned seed : options.seeds) {
    // Also builds a new scene after a replay has thrown the previous one away.
    if (!searchKit) searchKit = std::make_unique<playkit::PlayKit>();
    playkit::PlayKit& kit = *searchKit;
    try {
      kit.Load(path, seed);
    } catch (const std::exception& e) {
      r.fault = e.what();
      return finish();
    }
    Puzzle p = ReadPuzzle(kit);
    // The layout checks run for the first seed only. Their early returns set `seedsTried` by hand,
    // because the shared increment comes after this block.
    if (r.seedsTried == 0) {
      r.bands = p.Bands();
      r.layers = LayersHoldingBands(*kit.Level().RingManager(), kit.AllBands());
      if (std::string outside = OutOfView(kit.AllBands()); !outside.empty()) {
        r.fault = outside;
        r.seedsTried = 1;
        return finish();
      }
      // A band that can't be freed rules out a win, so the search is not started.
      std::vector<int> stuck = TapOrderSearch::NeverFree(p);
      if (!stuck.empty()) {
        std::string names;
        // At most six names are listed: with eight stuck bands the text shows six, then ", ...".
        for (size_t i = 0; i < stuck.size() && i < 6; ++i)
          names += (i ? ", " : "") + BandName(*kit.AllBands()[static_cast<size_t>(stuck[i])]);
        if (stuck.size() > 6) names += ", ...";
        r.fault = std::to_string(stuck.size()) + " bands can never be freed (" + names + ")";
        r.seedsTried = 1;
        return finish();
      }
    }
    ++r.seedsTried;
    const auto s0 = std::chrono::steady_clock::now();
    TapOrderSearch::Result found = TapOrderSearch::Search(p, options.maxNodes);
    r.searchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - s0).count();
    r.nodes += found.nodes;
    r.maxSeedNodes = std::max(r.maxSeedNodes, found.nodes);
    if (found.gaveUp) ++r.seedsGivenUp;
    if (!found.order) continue;
    // A negative limit replays each order found, 0 replays none, and 2 replays the first two.
    if (options.replays < 0 || r.replayed < options.replays) {
      const auto r0 = std::chrono::steady_clock::now();
      // One game scene at a time: the engine's systems belong to the current runtime.
      searchKit.reset();
      // `p` and `found` hold indices and numbers, not scene pointers, so they stay usable after
      // the search scene is gone.
      playkit::PlayKit play;
      play.Load(path, seed);
      std::string failed;
      // The order is only valid for the colours it was found with, so the same seed must deal them
      // again before a tap is made.
      if (ReadPuzzle(play).colour != p.colour) failed = "the colours differ from the searched level's";
      else failed = Replay(play, *found.order, &r.retaps);
      r.replaySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - r0).count();
      ++r.replayed;
      if (!failed.empty()) {
        r.fault = "seed " + std::to_string(seed) + ": replay: " + failed;
        return finish();
      }
    }
    // The move count comes from the first seed won. A seed whose replay fails never gets this far,
    // so it is not counted as won.
    if (r.seedsWon == 0) r.moves = static_cast<int>(found.order->size());
    ++r.seedsWon;
  }
  return finish();
}

// Formats one report as a single line of aligned columns. snprintf cuts the fixed part at 255
// characters; the notes are appended to a string, so a long fault text is kept whole.
std::string Line(const Report& r) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%-28s bands %3d  layers %d  won %2d/%-2d  moves %3d  nodes %7ld (max %6ld)  %6.2f s "
                "(search %5.2f s, replay %5.2f s)",
                r.path.c_str(), r.bands, r.layers, r.seedsWon, r.seedsTried, r.moves, r.nodes, r.maxSeedNodes,
                r.seconds, r.searchSeconds, r.replaySeconds);
  std::string line = buf;
  // "NEVER WON" appears only without a fault, since a fault already explains why the seeds
  // stopped.
  if (!r.fault.empty()) line += "  FAULT: " + r.fault;
  else if (r.seedsWon == 0) line += "  NEVER WON";
  if (r.retaps > 0) line += "  (" + std::to_string(r.retaps) + " taps waited for a band to slide off)";
  // A seed not won may still be winnable when the search ran out of budget.
  if (r.seedsGivenUp > 0) line += "  (search gave up on " + std::to_string(r.seedsGivenUp) + " seeds)";
  return line;
}

}  // namespace levelcheck
