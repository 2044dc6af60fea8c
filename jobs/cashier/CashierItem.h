#pragma once

#include "Scripts/Data/Tables/RawJobCashier.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One line of a checkout basket: the product's picture, how many, its unit price and its name.
class CashierItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(CashierItem, "CashierItem")

 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> quantity;
  engine::Handle<engine::Text> price;
  engine::Handle<engine::Text> productName;

  void SetInfor(const RawJobCashier& raw, int quantityValue);
};
