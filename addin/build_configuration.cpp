#include "addin/build_configuration.h"
