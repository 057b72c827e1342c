#pragma once

class Ring;

// Sent when a band has slid off the board.
struct RemoveRingEvent {
  // The band that left; receivers only compare it and read it during the send.
  Ring* ring = nullptr;
};
