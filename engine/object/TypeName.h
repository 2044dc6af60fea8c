#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A class's name as written in code, for log lines and the trace.
class TypeName {
 public:
  // With its namespaces: "ZorvGame::UI::UIPanel".
  static std::string Of(const std::type_info& type);
  // Without them: "UIPanel".
  static std::string Short(const std::type_info& type);
};

}  // namespace engine
