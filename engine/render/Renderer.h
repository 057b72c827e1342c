#pragma once
// What every drawn component shares: material slots, a sorting order and membership of the
// set the render system draws (enabled renderers on active objects).
//
// Materials follow the engine the game was written for: sharedMaterial()/sharedMaterials()
// are the assets as assigned; material()/materials() first replace them by this renderer's
// own copies (once per slot), so that changing them changes no other renderer. Slot i draws
// sub-mesh i; slots past the last sub-mesh draw the last one again (an outline slot).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class ScenePass;

class Renderer : public Component {
 public:
  ~Renderer() override;

  int sortingOrder = 0;     // lower draws first; depth sorts within one order
  bool castShadows = true;  // kept for scene data; nothing casts shadows

  std::shared_ptr<Material> sharedMaterial() const;
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of slot 0, made on first use; null when it has no material.
  std::shared_ptr<Material> material();
  std::vector<std::shared_ptr<Material>> materials();
  // Assigns as shared: the next material() call copies it.
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    SetSharedMaterials(std::move(materials));
  }

  void Reflect(FieldVisitor& v) override;

  // Appends this renderer's triangles for one camera.
  virtual void Collect(ScenePass& pass) = 0;

  // Enabled renderers on active objects, in the order they were enabled.
  static const std::vector<Renderer*>& Active();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Logs once per renderer; for faults found while drawing.
  void ReportOnce(const std::string& message);

 private:
  void SyncKeys();
  void ResolveKeys();
  void Unlist();

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;        // slot holds this renderer's own copy
  std::vector<std::string> keys_;  // serialized: library names or live keys
  bool listed_ = false;
  bool reported_ = false;
};

}  // namespace engine
