#include "tmdurllabel.h"
