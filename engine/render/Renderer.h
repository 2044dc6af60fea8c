#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"

namespace engine {

// Base of everything drawn: an enabled flag and material slots. The shared
// materials are assets; material() and materials() give this renderer its own
// copies on first use, as edits to them must not touch other renderers.
class Renderer : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  Material* sharedMaterial() const;
  void SetSharedMaterial(Material* material);
  std::vector<Material*> sharedMaterials() const;
  void SetSharedMaterials(const std::vector<Material*>& materials);

  Material* material();
  void SetMaterial(Material* material) { SetSharedMaterial(material); }
  std::vector<Material*> materials();
  void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

  // The colour a camera draws this renderer with.
  virtual Color DrawColor() const;

 protected:
  Renderer() = default;
  Renderer(const Renderer& other);

 private:
  Material* OwnCopy(std::size_t slot);

  bool enabled_ = true;
  std::vector<Handle<Material>> slots_;
  std::vector<std::unique_ptr<Material>> ownCopies_;
};

}  // namespace engine
