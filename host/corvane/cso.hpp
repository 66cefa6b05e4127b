#pragma once
// The generic class of the CAM core's objects that a caller hands to a builder without saying what they are (a
// tracking point, or anything else of the core); a kind of PARAM here.
#include "corvane/param.hpp"

CORVANE_DECLARE_KIND(CSO, PARAM, "VORN::CSO");
