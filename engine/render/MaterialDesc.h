#pragma once
// A material as configuration documents describe it:
// {"name": "RingRed", "shader": "Lit", "texture": "",
//  "colors": [{"name": "_BaseColor", "value": [1, 0.2, 0.2, 1]}],
//  "floats": [{"name": "_OutlineWidth", "value": 0.02}], "ints": [{"name": "_HsvSaturation",
//  "value": 1}]}
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

class GraphicsDevice;
class Material;

struct MaterialDesc {
  struct ColorValue {
    std::string name;
    glm::vec4 value{1.0f};
    void Reflect(FieldVisitor& v) {
      Visit(v, "name", name);
      Visit(v, "value", value);
    }
  };
  struct FloatValue {
    std::string name;
    float value = 0.0f;
    void Reflect(FieldVisitor& v) {
      Visit(v, "name", name);
      Visit(v, "value", value);
    }
  };
  struct IntValue {
    std::string name;
    int value = 0;
    void Reflect(FieldVisitor& v) {
      Visit(v, "name", name);
      Visit(v, "value", value);
    }
  };

  std::string name;
  std::string shader = "Lit";
  std::string texture;  // an image path for the graphics device; empty for none
  std::vector<ColorValue> colors;
  std::vector<FloatValue> floats;
  std::vector<IntValue> ints;

  void Reflect(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "shader", shader);
    Visit(v, "texture", texture);
    Visit(v, "colors", colors);
    Visit(v, "floats", floats);
    Visit(v, "ints", ints);
  }
  // The texture is loaded only when a device is given.
  std::shared_ptr<Material> Build(GraphicsDevice* device = nullptr) const;
  // The description of an existing material (its texture path is not known to it).
  static MaterialDesc Of(const Material& material);
};

}  // namespace engine
