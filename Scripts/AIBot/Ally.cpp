#include "Scripts/AIBot/Ally.h"

void Ally::SetAIType(AIType type, Route* /*route*/) { aiType = type; }
