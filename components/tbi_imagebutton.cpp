#include "tbi_imagebutton.h"
