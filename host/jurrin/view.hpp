#pragma once
// Views of the display: the work view and lengths measured in it.
#include "dostrel/host_export.hpp"

#include <vector>

// The sequence number of the work view; the same number while the display lives.
constexpr int DSS_WORK_VIEW_SEQ = 1;
HOST_API int DSS_VIEW_ask_work_vseq();
// The model length that `fraction` of the view's height shows: fraction × the view's height in model units.
HOST_API double DSS_ask_length_in_view(int vseq, double fraction);

// Test surface; every host reset takes it back to a 100-unit work view and forgets the queries.
HOST_API void HOST_set_work_view_height(double height);
struct HOST_LengthInViewQuery {
    int vseq;
    double fraction;
};
HOST_API const std::vector<HOST_LengthInViewQuery>& HOST_length_in_view_queries();
