#pragma once

#include "engine/math/Vector3.h"

// The two shelf areas where the shop's customers browse.
class BotBox {
 public:
  // A box's middle and its size; customers browse anywhere across its floor.
  struct Area {
    engine::Vector3 centre;
    engine::Vector3 size;
  };

  Area box1;
  Area box2;

  engine::Vector3 GetRandomBox1() const { return RandomPointIn(box1); }
  engine::Vector3 GetRandomBox2() const { return RandomPointIn(box2); }

 private:
  static engine::Vector3 RandomPointIn(const Area& area);
};
