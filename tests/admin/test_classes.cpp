#include "banc_gestion.h"
