#pragma once
// One picture of an album.
#include <string>

#include "engine/core/Reflect.h"

struct SingleCollectData {
  // The picture's number in its album, from 1.
  int Index = 0;
  // A sprite's asset path.
  std::string Sprite;
  std::string Title;

  void Reflect(engine::FieldVisitor& v) {
    engine::Visit(v, "Index", Index);
    engine::Visit(v, "Sprite", Sprite);
    engine::Visit(v, "Title", Title);
  }
};
