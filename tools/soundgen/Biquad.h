#pragma once
// A second-order filter (the usual audio cookbook shapes). The shape may be changed every
// sample for sweeps; the state carries over, so a sweep stays smooth.
class Biquad {
 public:
  enum class Shape { LowPass, HighPass, BandPass };

  Biquad(Shape shape, double frequency, double q) : shape_(shape) { Set(frequency, q); }

  void Set(double frequency, double q);
  float Process(float x);

 private:
  Shape shape_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
