#include "toolpath/CamBuilder_KvaroTpContourData.hpp"
