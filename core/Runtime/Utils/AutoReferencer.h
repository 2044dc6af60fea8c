#pragma once

#include "engine/object/Behaviour.h"

namespace ZorvGame::Core::Runtime::Utils {

// An empty scene-component base, generic over the class deriving from it.
template <typename T>
class AutoReferencer : public engine::Behaviour {};

}  // namespace ZorvGame::Core::Runtime::Utils
