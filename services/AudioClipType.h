#pragma once

// The sound cues; clips are assigned per cue in configuration.
enum class AudioClipType {
  DefaultBgm = 0,
  OnClickBtn = 1,
  ClickLink = 2,
  DragBackRing = 3,
  ReceiveObjLeave = 4,
  Victory = 5,
  Failed = 6,
  AnnulusBroken = 7,
  UnClickLink = 8,
  GetCoin = 9,
  BottleBroken = 10,
  Stretch = 11,
  Scale = 12,
  GlassBreak = 13,
};
