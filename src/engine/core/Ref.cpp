#include "engine/core/Ref.h"

#include <stdexcept>

void ThrowMissingObject() { throw std::logic_error("A reference to an object that is missing or destroyed was used"); }
