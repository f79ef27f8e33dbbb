#include "ui/pictures.h"
