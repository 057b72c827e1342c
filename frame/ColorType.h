#pragma once

// The colour of a band, a link and a bottle.
enum class ColorType : int {
  Red = 0,
  Green = 1,
  Blue = 2,
  CobaltBlue = 3,
  Yellow = 4,
  Purple = 5,
  Pink = 6,
  Orange = 7,
  Gray = 8,
  Brown = 9,
};
