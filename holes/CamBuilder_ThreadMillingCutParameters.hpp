/*
 * Declares the thread milling cut parameters by instantiating the shared helical template with a
 * cut direction enum of their own; only the journal name is overridden here.
 */
#pragma once
#include "holes/CamBuilder_HelicalCutParameters.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ThreadMillingCutParametersClassId;

// 0: item 405 holds 1 (or 0), 1: it holds 2.
enum JA_THREAD_MILLING_CUT_PARAMETERS_cut_direction_types : int {};

class MERROW_API ThreadMillingCutParameters
    : public HelicalCutParameters<JA_THREAD_MILLING_CUT_PARAMETERS_cut_direction_types> {
    MERROW_OM_CLASS(ThreadMillingCutParameters);
    // The base is a template instance, so its full spelling has to match the one in the class
    // head.
    MERROW_ROWS_OF_BASE(HelicalCutParameters<JA_THREAD_MILLING_CUT_PARAMETERS_cut_direction_types>);

public:
    char* ask_journal_class_name() override;

protected:
    ThreadMillingCutParameters(int a, void* b) : HelicalCutParameters(a, b) {}
};

class MERROW_API ThreadMillingCutParametersFactory {
public:
    static ThreadMillingCutParameters* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
