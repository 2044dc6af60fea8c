#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

// A catalogue of the shipped content/catalogues/, parsed; null (and a failure) when it cannot be read.
inline nlohmann::json ShippedCatalogue(const std::string& file) {
  const auto read = engine::Json::ReadFile(std::string(TOWN_SOURCE_DIR "/content/catalogues/") + file);
  if (!read) {
    ADD_FAILURE() << file << ": " << read.error;
    return nullptr;
  }
  return nlohmann::json(*read.value);
}
