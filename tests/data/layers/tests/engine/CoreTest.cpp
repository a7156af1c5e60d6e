#include "EngineTestSupport.h"
#include "support/ContentPath.h"
