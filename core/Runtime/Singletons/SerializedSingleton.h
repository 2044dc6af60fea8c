#pragma once

#include "core/Runtime/Singletons/Singleton.h"

namespace ZorvGame::Core::Runtime::Singleton {

// The singleton base for managers whose settings are tables the scene builder
// fills (dictionaries and the like). The engine keeps such values as it keeps
// any other, so resolution, Instance and Init are exactly those of Singleton.
template <typename T>
class SerializedSingleton : public Singleton<T> {};

}  // namespace ZorvGame::Core::Runtime::Singleton
