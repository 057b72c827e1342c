/*
 * Sums scaled frame times and shows them truncated: 59.9 reads 59.
 */
#include "screens/CurrentTime.h"

#include <string>

#include "engine/core/Time.h"

void CurrentTime::Update() {
  time += engine::Time::deltaTime();
  if (CurrrentTimeText) CurrrentTimeText->text = std::to_string(static_cast<long>(time));
}
