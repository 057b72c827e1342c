/*
 * Renders the loop from two note tables by adding sine voices together. Pads and bass go straight
 * into the stereo buffer, bar by bar, while the bell melody is first gathered in a mono buffer so
 * that an echo can be derived from it alone. Melody and echo are then mixed in, and the sum is
 * normalised once at the end. Voices and echo index modulo the loop length, which carries their
 * tails across the seam.
 */
#include "tools/soundgen/MusicLoop.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/soundgen/CueSynth.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / SoundBuffer::kRate;

// Equal temperament: note 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz.
double Midi(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

struct Chord {
  int bass;
  int notes[4];
};

// I vi IV V, I vi ii V in C, voiced close around middle C.
constexpr Chord kChords[MusicLoop::kBars] = {
    {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {43, {59, 62, 64, 67}},
    {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {50, {57, 60, 62, 65}}, {43, {59, 62, 65, 67}},
};

struct Note {
  double beat, beats;
  int note;
};

// Beats count from the start of the loop. The last note begins at 30 and lasts 2, which fills the
// 32 beats of eight bars.
constexpr Note kMelody[] = {
    {0, 1, 76},      {1, 1, 79},      {2, 1.5, 81}, {3.5, 0.5, 79}, {4, 1, 76},  {5, 1, 72},
    {6, 2, 76},      {8, 1, 72},      {9, 1, 74},   {10, 1, 76},    {11, 1, 81}, {12, 1.5, 79},
    {13.5, 0.5, 76}, {14, 2, 74},     {16, 1, 76},  {17, 1, 79},    {18, 1, 84}, {19, 1, 81},
    {20, 1.5, 79},   {21.5, 0.5, 76}, {22, 2, 72},  {24, 1, 74},    {25, 1, 76}, {26, 1, 77},
    {27, 1, 81},     {28, 2, 79},     {30, 2, 74},
};

std::size_t At(double seconds) {
  return SoundBuffer::Frames(seconds);
}

// A pad voice: three slightly detuned sines and a soft octave, swelling in and fading out.
void Pad(SoundBuffer& out, double start, double length, int note, float pan) {
  const double f = Midi(note);
  const double attack = 0.6, release = 1.0;
  const std::size_t first = At(start);
  // The release runs past the nominal length: a 2.5 s bar sounds for 3.5 s and overlaps the next
  // chord, and the last bar spills 1 s into the start of the loop.
  const std::size_t n = At(length + release);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) * kDt;
    double env = std::min(1.0, t / attack);
    if (t > length) env *= std::max(0.0, 1.0 - (t - length) / release);
    env = env * env * (3 - 2 * env);  // smooth ends
    const double s = std::sin(kTwoPi * f * t) + 0.6 * std::sin(kTwoPi * f * 1.0023 * t + 1.0) +
                     0.6 * std::sin(kTwoPi * f * 0.9977 * t + 2.0) +
                     0.18 * std::sin(kTwoPi * 2 * f * t);
    out.AddWrapped(first + i, static_cast<float>(0.045 * env * s), pan);
  }
}

// The note ends within its own length, without a release tail: the last envelope factor falls to
// zero over the final 60 ms.
void Bass(SoundBuffer& out, double start, double length, int note) {
  const double f = Midi(note);
  const std::size_t first = At(start);
  const std::size_t n = At(length);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) * kDt;
    const double env =
        std::min(1.0, t / 0.012) * std::exp(-t / 0.9) * std::min(1.0, (length - t) / 0.06);
    const double s = std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2 * f * t);
    out.AddWrapped(first + i, static_cast<float>(0.2 * env * s), 0.0f);
  }
}

// A soft bell: the fundamental with quickly fading upper partials.
void Bell(std::vector<float>& out, double start, double length, int note) {
  const double f = Midi(note);
  const std::size_t first = At(start);
  const std::size_t n = At(length + 0.8);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) * kDt;
    double env = std::min(1.0, t / 0.006) * std::exp(-t / 0.55);
    if (t > length) env *= std::max(0.0, 1.0 - (t - length) / 0.8);
    const double s = std::sin(kTwoPi * f * t) +
                     0.3 * std::sin(kTwoPi * 2 * f * t) * std::exp(-t / 0.12) +
                     0.08 * std::sin(kTwoPi * 3 * f * t) * std::exp(-t / 0.06);
    out[(first + i) % out.size()] += static_cast<float>(0.2 * env * s);
  }
}

}  // namespace

SoundBuffer MusicLoop::Make() {
  SoundBuffer out(2, kSeconds);
  const double bar = 4 * kBeat;
  for (int b = 0; b < kBars; ++b) {
    const Chord& chord = kChords[b];
    const float pans[4] = {-0.45f, 0.15f, -0.15f, 0.45f};
    for (int v = 0; v < 4; ++v) Pad(out, b * bar, bar, chord.notes[v], pans[v]);
    Bass(out, b * bar, 2 * kBeat, chord.bass);
    Bass(out, b * bar + 2 * kBeat, 1.5 * kBeat, chord.bass);
    // The last half beat steps up seven semitones, a fifth, such as 48 to 55, leading into the
    // next bar.
    Bass(out, b * bar + 3.5 * kBeat, 0.5 * kBeat, chord.bass + 7);
  }

  std::vector<float> melody(out.frames(), 0.0f);
  for (const Note& n : kMelody) Bell(melody, n.beat * kBeat, n.beats * kBeat * 0.9, n.note);

  // A dotted-eighth echo, computed round the loop: a few laps settle its feedback.
  const std::size_t delay = At(0.75 * kBeat);
  const std::size_t frames = out.frames();
  std::vector<float> echo(frames, 0.0f);
  // On the first lap the frames before `delay` read silence from the end of the buffer; later laps
  // read the echo already there, so repeats cross the seam. Each repeat is 0.38 of the one before.
  for (int lap = 0; lap < 3; ++lap)
    for (std::size_t i = 0; i < frames; ++i) {
      // Adding `frames` before subtracting keeps the unsigned index from dropping below zero when
      // i is less than `delay`.
      const std::size_t from = (i + frames - delay) % frames;
      echo[i] = melody[from] + 0.38f * echo[from];
    }
  // The right channel plays the echo half a delay, about 0.23 s, after the left, which spreads the
  // repeats.
  const std::size_t half = delay / 2;
  for (std::size_t i = 0; i < frames; ++i) {
    out.at(i, 0) += melody[i] + 0.28f * echo[i];
    out.at(i, 1) += melody[i] + 0.28f * echo[(i + frames - half) % frames];
  }
  out.Normalize(CueSynth::kPeakDb);
  return out;
}
