#include "digitart.h"

std::vector<NamedImage> makeDigitStrips() { return {}; }
