#pragma once
// Moved beside the style values that use it.
#include "ui/apppaths.h"
