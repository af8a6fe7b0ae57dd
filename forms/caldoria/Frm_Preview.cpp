#include "caldoria/Frm_Preview.h"
