#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
// The portrait window of a default run, until the platform says otherwise.
glm::ivec2 g_size{540, 960};
}  // namespace

int Screen::width() {
  return g_size.x;
}
int Screen::height() {
  return g_size.y;
}
glm::ivec2 Screen::size() {
  return g_size;
}
void Screen::SetSize(int width, int height) {
  g_size = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine
