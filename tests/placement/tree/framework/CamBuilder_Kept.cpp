#include "framework/CamBuilder_Kept.hpp"
