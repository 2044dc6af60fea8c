/*
 * Manages material slots that point either at shared materials or at copies this renderer owns in
 * ownCopies_. Asking for material() or materials() swaps a slot's shared material for an owned
 * copy, and from then on the shared getters and DrawColor see that copy too.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

Renderer::Renderer(const Renderer& other) : Component(other), enabled_(other.enabled_) {
  for (const Handle<Material>& slot : other.slots_) {
    // A slot on one of the other renderer's own copies gets a fresh copy here; sharing the pointer
    // would let edits cross over and dangle once the other is destroyed. Shared slots stay shared.
    const auto own = std::find_if(other.ownCopies_.begin(), other.ownCopies_.end(),
                                  [&](const auto& copy) { return copy.get() == slot.Get(); });
    if (own == other.ownCopies_.end()) {
      slots_.push_back(slot);
      continue;
    }
    ownCopies_.push_back(std::make_unique<Material>(**own));
    slots_.emplace_back(ownCopies_.back().get());
  }
}

Material* Renderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_[0].Get(); }

void Renderer::SetSharedMaterial(Material* material) {
  if (slots_.empty()) slots_.emplace_back();
  slots_[0].Reset(material);
}

std::vector<Material*> Renderer::sharedMaterials() const {
  std::vector<Material*> result;
  for (const Handle<Material>& slot : slots_) result.push_back(slot.Get());
  return result;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  slots_.clear();
  for (Material* material : materials) slots_.emplace_back(material);
}

// The slot must exist. An empty slot stays null, and a material already owned is returned as it
// is, so repeated calls do not pile up copies.
Material* Renderer::OwnCopy(std::size_t slot) {
  Material* current = slots_[slot].Get();
  const bool owned = std::any_of(ownCopies_.begin(), ownCopies_.end(), [&](const auto& copy) { return copy.get() == current; });
  if (!current || owned) return current;
  ownCopies_.push_back(std::make_unique<Material>(*current));
  ownCopies_.back()->SetName(current->Name() + " (Instance)");
  slots_[slot].Reset(ownCopies_.back().get());
  return ownCopies_.back().get();
}

Material* Renderer::material() { return slots_.empty() ? nullptr : OwnCopy(0); }

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> result;
  for (std::size_t i = 0; i < slots_.size(); ++i) result.push_back(OwnCopy(i));
  return result;
}

Color Renderer::DrawColor() const {
  const Material* shared = sharedMaterial();
  return shared ? shared->color() : Color::White();
}

}  // namespace engine
