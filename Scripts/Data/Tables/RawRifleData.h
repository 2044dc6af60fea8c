/*
 * Plain row that keeps a gun's firing statistics beside its price fields; numbers start at zero
 * and DoubleVid at false.
 */
#pragma once

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Enums/GunType.h"

// Statistics and price of a gun.
class RawRifleData {
 public:
  ::GunType GunType{};
  ::BuyType BuyType{};
  int Ammo = 0;
  int Damage = 0;
  int Speed = 0;
  float FireRate = 0.0f;
  float ReloadTime = 0.0f;
  int Price = 0;
  // An integer despite its name, so it cannot hold display text.
  int GunName = 0;
  int CountVid = 0;
  bool DoubleVid = false;
  int Gem = 0;
  int Dolla = 0;
  int Cup = 0;
};
