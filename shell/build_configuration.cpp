#include "shell/build_configuration.h"
