#include "world/MapUnitJumpPlatform.h"
