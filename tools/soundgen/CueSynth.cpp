/*
 * Renders sound cues from oscillators, filtered noise and envelopes, with no recorded samples.
 * CueSynth::Make picks the recipe for a cue, fades the edges of everything but the music, and
 * normalises the result. A recipe fills its buffer sample by sample and mixes overlapping layers
 * with Add, so levels inside a recipe matter only relative to each other. Where pitch moves,
 * recipes mostly sum the phase step by step. Noise generators get fixed seeds, and filters and
 * phases are locals, so no state passes from one cue to another.
 */
#include "tools/soundgen/CueSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/MusicLoop.h"
#include "tools/soundgen/Noise.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / SoundBuffer::kRate;

double Time(std::size_t i) {
  return static_cast<double>(i) * kDt;
}
// Falls to 1/e, about 0.37, at t = tau. Without the check for negative t the exponential would
// rise above 1 before the sound starts.
double Decay(double t, double tau) {
  return t < 0 ? 0.0 : std::exp(-t / tau);
}
// A linear rise over `attack` seconds, then 1.
double Attack(double t, double attack) {
  // Zero for negative t lets a caller delay a rise: Attack(t - 0.2, 0.3) in Victory stays 0 until
  // 0.2 s and reaches 0.5 at 0.35 s.
  return t < 0 ? 0.0 : std::min(1.0, t / attack);
}

// A short struck tone (ping, bell, pluck body): sine partials with their own decays.
void Ping(SoundBuffer& out, double start, double frequency, double amplitude, double tau) {
  // A start past the end would make the remaining time below negative.
  if (start >= out.seconds()) return;
  const std::size_t first = SoundBuffer::Frames(start);
  // After seven time constants the envelope is down to about 0.0009, so the rest is not worth
  // rendering. The buffer's end cuts the tail sooner if it comes first.
  const std::size_t length = SoundBuffer::Frames(std::min(tau * 7.0, out.seconds() - start));
  for (std::size_t i = 0; i < length; ++i) {
    const double t = Time(i);
    // The partial at 2.76 times the pitch is not a harmonic, which gives the metallic colour. Its
    // own decay is multiplied by the main one below, so it fades 3.5 times as fast as the
    // fundamental.
    const double s = std::sin(kTwoPi * frequency * t) +
                     0.3 * std::sin(kTwoPi * frequency * 2.76 * t) * Decay(t, tau * 0.4);
    out.Add(first + i, static_cast<float>(amplitude * s * Attack(t, 0.001) * Decay(t, tau)));
  }
}

// Band-limited noise burst with an exponential tail.
void Burst(SoundBuffer& out, Noise& noise, double start, double centre, double q, double amplitude,
           double tau) {
  if (start >= out.seconds()) return;
  // The filter starts empty for each burst, while the noise generator belongs to the caller and
  // carries on from burst to burst.
  Biquad band(Biquad::Shape::BandPass, centre, q);
  const std::size_t first = SoundBuffer::Frames(start);
  const std::size_t length = SoundBuffer::Frames(std::min(tau * 7.0, out.seconds() - start));
  for (std::size_t i = 0; i < length; ++i) {
    const double t = Time(i);
    out.Add(first + i, static_cast<float>(amplitude * band.Process(noise.White()) *
                                          Attack(t, 0.0008) * Decay(t, tau)));
  }
}

// Harmonics 1..n falling as 1/k, each further one weaker by `brightness`: a soft brass.
double Brass(double phase, double brightness, int n = 7) {
  // Harmonic k gets the weight brightness^(k-1) / k: at brightness 0.55 the third one has 0.3025 /
  // 3, about 0.10. The phase is that of the fundamental, in radians.
  double s = 0, w = 1;
  for (int k = 1; k <= n; ++k, w *= brightness) s += w * std::sin(k * phase) / k;
  return s;
}

// Odd harmonics falling as 1/k^2: a mellow, slightly hollow tone.
double Hollow(double phase) {
  return std::sin(phase) + std::sin(3 * phase) / 9 + std::sin(5 * phase) / 25 +
         std::sin(7 * phase) / 49;
}

// Equal temperament from A4, note 69, at 440 Hz: 12 notes up doubles the frequency, so note 81 is
// 880 Hz.
double Midi(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Takes the fizz off broadband noise above `lowpassHz`, then thickens the sound with a soft
// saturation (drive 0: none) so that a transient is not all the listener hears.
void Polish(SoundBuffer& out, double lowpassHz, double drive) {
  Biquad smooth(Biquad::Shape::LowPass, lowpassHz, 0.707);
  for (std::size_t i = 0; i < out.frames(); ++i) out.at(i, 0) = smooth.Process(out.at(i, 0));
  // Drive 0 has to leave here, as the division by tanh(drive) below would be by zero.
  if (drive <= 0) return;
  // Saturation depends on level, so the peak is set first; otherwise the same drive would bite
  // harder on a louder mix.
  out.Normalize(0.0);
  // Dividing by this keeps full scale at full scale while quieter parts come up: at drive 2 an
  // input of 0.5 becomes 0.76 / 0.96, about 0.79.
  const double norm = std::tanh(drive);
  for (std::size_t i = 0; i < out.frames(); ++i)
    out.at(i, 0) = static_cast<float>(std::tanh(drive * out.at(i, 0)) / norm);
}

SoundBuffer OnClickBtn() {
  SoundBuffer out(1, 0.09);
  Noise noise(101);
  Biquad air(Biquad::Shape::HighPass, 2500, 0.7);
  double phase = 0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = Time(i);
    // The pitch drops from 1430 Hz towards 480 Hz and is near 830 Hz after 8 ms. The phase is
    // summed because sin(2 pi f t) with a changing f would not sound at f.
    phase += kTwoPi * (480 + 950 * Decay(t, 0.008)) * kDt;
    const double body = std::sin(phase) * Decay(t, 0.022);
    // The noise is all but gone after 10 ms, leaving only a tick on the front of the body.
    const double click = air.Process(noise.White()) * Decay(t, 0.0015) * 0.6;
    out.Add(i, static_cast<float>(body + click));
  }
  return out;
}

SoundBuffer ClickLink() {
  // A plucked string (Karplus-Strong): a burst of noise circulating through a damped delay.
  SoundBuffer out(1, 0.22);
  Noise noise(202);
  const double frequency = Midi(86);  // D6
  // The delay line's length sets the pitch: one trip round it is one period of about 1175 Hz,
  // rounded to whole samples.
  const auto period = static_cast<std::size_t>(std::lround(SoundBuffer::kRate / frequency));
  std::vector<float> line(period);
  Biquad soften(Biquad::Shape::LowPass, 5000, 0.7);
  for (float& s : line) s = soften.Process(noise.White());
  std::size_t at = 0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const std::size_t next = (at + 1) % period;
    const float s = line[at];
    // Averaging neighbours damps high harmonics faster than low ones, as in a real string, and
    // 0.994 is the extra loss per trip. About 82 trips fit in 0.07 s, so that factor alone leaves
    // about 0.61 by then. The old value is read into s first because this overwrites it.
    line[at] = 0.5f * (line[at] + line[next]) * 0.994f;
    at = next;
    const double t = Time(i);
    out.Add(i, static_cast<float>(s * Decay(t, 0.07)));
  }
  return out;
}

SoundBuffer DragBackRing() {
  SoundBuffer out(1, 0.28);
  Noise noise(303);
  Biquad thud(Biquad::Shape::LowPass, 320, 0.9);
  double phase = 0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = Time(i);
    // Rubber: the pitch bounces up as the band springs back.
    phase += kTwoPi * (95 + 175 * (1 - Decay(t, 0.06))) * kDt;
    // The overtones use multiples of the same summed phase, so they stay in tune while the pitch
    // climbs from 95 Hz towards 270 Hz.
    const double tone =
        (std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase)) *
        Attack(t, 0.003) * Decay(t, 0.075);
    const double hit = thud.Process(noise.White()) * Decay(t, 0.014) * 1.6;
    out.Add(i, static_cast<float>(tone + hit));
  }
  return out;
}

SoundBuffer ReceiveObjLeave() {
  SoundBuffer out(1, 0.55);
  Noise noise(404);
  Biquad band(Biquad::Shape::BandPass, 400, 1.3);
  const double length = out.seconds();
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double x = Time(i) / length;
    // x has to stay within 0 to 1: past that the sine turns negative and pow with the exponent 1.6
    // gives NaN.
    const double swell = std::sin(std::numbers::pi * x);
    // The centre rises from 350 Hz to about 2660 Hz halfway through and returns. The last factor
    // makes the rise quicker than the fall.
    band.Set(350 + 2800 * swell * swell * (1.0 - 0.35 * x), 1.3);
    out.Add(i, static_cast<float>(band.Process(noise.White()) * std::pow(swell, 1.6)));
  }
  return out;
}

SoundBuffer Victory() {
  SoundBuffer out(1, 1.6);
  // Up the C major chord, then the whole chord held, with a sparkle on top.
  const int arpeggio[] = {67, 72, 76, 79};
  for (int n = 0; n < 4; ++n) {
    const double start = 0.1 * n;
    const double f = Midi(arpeggio[n]);
    const std::size_t first = SoundBuffer::Frames(start);
    const double length = 0.3;
    for (std::size_t i = 0; i < SoundBuffer::Frames(length); ++i) {
      const double t = Time(i);
      // About 6% of the note is left when it is cut at 0.3 s, so the last factor brings it to zero
      // over the final 40 ms. Notes start 0.1 s apart and so overlap.
      const double env = Attack(t, 0.006) * Decay(t, 0.11) * std::min(1.0, (length - t) / 0.04);
      out.Add(first + i, static_cast<float>(0.5 * env * Brass(kTwoPi * f * t, 0.55)));
    }
  }
  const double chordStart = 0.42;
  const int chord[] = {72, 76, 79, 84};
  const std::size_t first = SoundBuffer::Frames(chordStart);
  for (std::size_t i = 0; first + i < out.frames(); ++i) {
    const double t = Time(i);
    const double vibrato = 1.0 + 0.003 * std::sin(kTwoPi * 5.5 * t) * Attack(t - 0.2, 0.3);
    // The upper harmonics fade before the chord does: brightness goes from 0.65 towards 0.35.
    const double brightness = 0.35 + 0.3 * Decay(t, 0.25);
    double s = 0;
    for (int note : chord) s += Brass(kTwoPi * Midi(note) * vibrato * t, brightness);
    out.Add(first + i, static_cast<float>(0.3 * s * Attack(t, 0.01) * Decay(t, 0.45)));
  }
  // The three pings lie two octaves above the chord's lower three notes, each later and quieter
  // than the one before.
  Ping(out, chordStart, Midi(96), 0.25, 0.25);
  Ping(out, chordStart + 0.09, Midi(100), 0.18, 0.22);
  Ping(out, chordStart + 0.18, Midi(103), 0.14, 0.2);
  return out;
}

SoundBuffer Failed() {
  SoundBuffer out(1, 1.55);
  // Three falling steps and a long sagging last note.
  struct Step {
    double start, length;
    int note;
  };
  const Step steps[] = {{0.0, 0.26, 67}, {0.28, 0.26, 66}, {0.56, 0.26, 65}, {0.84, 0.68, 64}};
  for (const Step& step : steps) {
    // The final step is recognised by its note number, so changing that note means changing this
    // test too.
    const bool last = step.note == 64;
    const double f = Midi(step.note);
    const std::size_t first = SoundBuffer::Frames(step.start);
    double phase = 0;
    for (std::size_t i = 0; i < SoundBuffer::Frames(step.length); ++i) {
      const double t = Time(i);
      // The last note sags by 0.3 semitones over its length, with a 5 Hz vibrato that grows to
      // 0.25 semitones in 0.3 s. Dividing by 12 turns semitones into octaves for the power of two.
      double bend = 1.0;
      if (last)
        bend = std::pow(2.0, (-0.3 * std::min(1.0, t / step.length) +
                              0.25 * std::sin(kTwoPi * 5.0 * t) * std::min(1.0, t / 0.3)) /
                                 12.0);
      phase += kTwoPi * f * bend * kDt;
      // Each step reaches zero at its own end, so the phase can restart at the next one without a
      // click.
      const double release = std::min(1.0, (step.length - t) / 0.05);
      const double env = Attack(t, 0.03) * release * (last ? Decay(t, 0.6) : 1.0);
      out.Add(first + i, static_cast<float>(0.6 * env * Hollow(phase)));
    }
  }
  return out;
}

SoundBuffer AnnulusBroken() {
  SoundBuffer out(1, 0.35);
  Noise noise(707);
  Biquad snap(Biquad::Shape::HighPass, 1500, 0.8);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = Time(i);
    const double crack = snap.Process(noise.White()) * Decay(t, 0.006);
    const double body = 0.45 * std::sin(kTwoPi * 150 * t) * Attack(t, 0.001) * Decay(t, 0.035);
    out.Add(i, static_cast<float>(crack + body));
  }
  // Splinters after the snap, each weaker than the last.
  double at = 0.025, amplitude = 0.8;
  for (int n = 0; n < 6; ++n) {
    // Starts lie at most 0.045 s apart, so the sixth begins by 0.25 s and its tail of up to 0.028
    // s still fits the buffer.
    Burst(out, noise, at, noise.Range(2000, 6000), 1.5, amplitude, noise.Range(0.0015, 0.004));
    at += noise.Range(0.015, 0.045);
    amplitude *= 0.72;
  }
  // Comes last because it filters and saturates the whole mix.
  Polish(out, 11000, 2.0);
  return out;
}

SoundBuffer UnClickLink() {
  SoundBuffer out(1, 0.26);
  // "Uh-uh": two dull buzzes.
  Biquad dull(Biquad::Shape::LowPass, 650, 0.8);
  double phase = 0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = Time(i);
    phase += kTwoPi * 118 * kDt;
    double square = 0;
    // Odd harmonics at 1/k build a square wave, stopped at the 15th, 1770 Hz, which the low-pass
    // dulls anyway.
    for (int k = 1; k <= 15; k += 2) square += std::sin(k * phase) / k;
    auto pulse = [t](double from, double to) {
      // A gate with a 4 ms rise and a 15 ms fall: for the pulse from 0 to 0.1 it is back to 0.5 at
      // 0.0925 s.
      return t < from || t > to ? 0.0 : std::min({1.0, (t - from) / 0.004, (to - t) / 0.015});
    };
    const double gate = pulse(0.0, 0.1) + pulse(0.13, 0.24);
    out.Add(i, static_cast<float>(dull.Process(static_cast<float>(square * gate))));
  }
  return out;
}

SoundBuffer GetCoin() {
  SoundBuffer out(1, 0.6);
  // Two bright partial pairs: a short high note, then a higher one ringing out.
  const double switchAt = 0.075;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = Time(i);
    double s = 0;
    // The first note is ramped to zero at the switch and the second starts its sines from phase 0,
    // so the join has no jump.
    if (t < switchAt) {
      const double f = Midi(83);
      s = (std::sin(kTwoPi * f * t) + 0.4 * std::sin(kTwoPi * 2 * f * t)) *
          std::min(1.0, (switchAt - t) / 0.004);
    } else {
      const double u = t - switchAt;
      const double f = Midi(88);
      s = (std::sin(kTwoPi * f * u) + 0.4 * std::sin(kTwoPi * 2 * f * u) * Decay(u, 0.08)) *
          Decay(u, 0.17);
    }
    out.Add(i, static_cast<float>(0.7 * s * Attack(t, 0.002)));
  }
  return out;
}

// Breaking glass: an impact, crackling bursts of high noise and the ring of flying shards.
SoundBuffer Shatter(double seconds, std::uint32_t seed, int bursts, int shards, double spread,
                    double impactHz) {
  SoundBuffer out(1, seconds);
  Noise noise(seed);
  Biquad impact(Biquad::Shape::HighPass, 900, 0.7);
  Biquad thump(Biquad::Shape::LowPass, 400, 0.8);
  // This loop is not clipped to the buffer, so seconds must be at least 0.3; the callers pass 0.9
  // and 1.7.
  for (std::size_t i = 0; i < SoundBuffer::Frames(0.3); ++i) {
    const double t = Time(i);
    const double crash = impact.Process(noise.White()) * Decay(t, 0.03);
    const double low = thump.Process(noise.White()) * Decay(t, 0.04) * 1.4 +
                       0.4 * std::sin(kTwoPi * impactHz * t) * Decay(t, 0.05);
    out.Add(i, static_cast<float>(crash + low));
  }
  for (int n = 0; n < bursts; ++n) {
    // The power crowds the bursts towards the impact: a draw of 0.5 lands at 0.33 of the spread.
    // Later bursts are also weaker, down to 40% at the end of the spread.
    const double at = spread * std::pow(noise.Unit(), 1.6);
    Burst(out, noise, at, noise.Range(2500, 7500), 2.0,
          noise.Range(0.25, 0.7) * (1.0 - 0.6 * at / spread), noise.Range(0.01, 0.05));
  }
  for (int n = 0; n < shards; ++n) {
    const double at = 0.01 + spread * 1.2 * std::pow(noise.Unit(), 1.3);
    Ping(out, at, noise.Range(2800, 7800), noise.Range(0.08, 0.25), noise.Range(0.04, 0.18));
  }
  Polish(out, 12000, 1.6);
  return out;
}

SoundBuffer Stretch() {
  SoundBuffer out(1, 0.65);
  Noise noise(1111);
  // Creak: an uneven train of clicks through a resonance that rises as the band tightens,
  // over a faint tone following the same sweep.
  Biquad resonance(Biquad::Shape::BandPass, 300, 7.0);
  Biquad toneBand(Biquad::Shape::BandPass, 300, 2.0);
  Biquad tame(Biquad::Shape::LowPass, 2400, 0.7);
  const double length = out.seconds();
  double nextClick = 0, phase = 0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = Time(i);
    const double x = t / length;
    float impulse = 0;
    // Clicks come at 35 per second at first and 95 at the end, each gap varied by about 15% so
    // that the creak does not turn into a steady tone.
    if (t >= nextClick) {
      impulse = 1.0f;
      nextClick = t + 1.0 / ((35 + 60 * x) * noise.Range(0.85, 1.15));
    }
    resonance.Set(300 + 700 * x, 7.0);
    toneBand.Set(300 + 700 * x, 2.0);
    phase += kTwoPi * (210 + 320 * x) * kDt;
    const double saw = 2.0 * (phase / kTwoPi - std::floor(phase / kTwoPi)) - 1.0;
    const double env = Attack(t, 0.04) * std::min(1.0, (length - t) / 0.08);
    // A click is a single sample and leaves little in so narrow a filter, hence the gain of 6.
    const double creak =
        resonance.Process(impulse * 6.0f) + 0.35 * toneBand.Process(static_cast<float>(saw));
    out.Add(i, static_cast<float>(env * tame.Process(static_cast<float>(creak))));
  }
  return out;
}

SoundBuffer Scale() {
  SoundBuffer out(1, 0.75);
  double phase = 0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = Time(i);
    // A spring: a wobble that dies away over a pitch that climbs.
    const double f = 170 * (1 + 0.8 * t) * (1 + 0.28 * Decay(t, 0.22) * std::sin(kTwoPi * 13 * t));
    // The base pitch climbs from 170 Hz to 238 Hz at 0.5 s, while the 13 Hz wobble shrinks from
    // 28% to about 10% after 0.22 s.
    phase += kTwoPi * f * kDt;
    const double s = std::sin(phase) + 0.3 * std::sin(2 * phase) * Decay(t, 0.15);
    out.Add(i, static_cast<float>(s * Attack(t, 0.002) * Decay(t, 0.26)));
  }
  return out;
}

}  // namespace

SoundBuffer CueSynth::Make(AudioClipType cue) {
  SoundBuffer out = [cue] {
    switch (cue) {
      case AudioClipType::DefaultBgm:
        return MusicLoop::Make();
      case AudioClipType::OnClickBtn:
        return OnClickBtn();
      case AudioClipType::ClickLink:
        return ClickLink();
      case AudioClipType::DragBackRing:
        return DragBackRing();
      case AudioClipType::ReceiveObjLeave:
        return ReceiveObjLeave();
      case AudioClipType::Victory:
        return Victory();
      case AudioClipType::Failed:
        return Failed();
      case AudioClipType::AnnulusBroken:
        return AnnulusBroken();
      case AudioClipType::UnClickLink:
        return UnClickLink();
      case AudioClipType::GetCoin:
        return GetCoin();
      case AudioClipType::BottleBroken:
        return Shatter(0.9, 1010, 7, 10, 0.45, 180);
      case AudioClipType::Stretch:
        return Stretch();
      case AudioClipType::Scale:
        return Scale();
      case AudioClipType::GlassBreak:
        return Shatter(1.7, 1313, 16, 26, 0.95, 95);
    }
    // The switch has no default, so a value outside its cases ends up here instead of giving
    // silence.
    throw std::invalid_argument("no sound for cue " + std::to_string(static_cast<int>(cue)));
  }();
  // The music is left out because fades at its ends would be heard as a dip each time it loops.
  // The other cues may be cut with some tail left, which the fade-out closes.
  if (cue != AudioClipType::DefaultBgm) {
    out.FadeIn(0.0008);
    out.FadeOut(0.012);
  }
  // Done after the fades, so that the peak is measured on the finished sound.
  out.Normalize(kPeakDb);
  return out;
}
