#include "tdanhint.h"
