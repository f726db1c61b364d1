#include "tcounter.h"
