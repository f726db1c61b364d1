#include "tcooltrayicon.h"
