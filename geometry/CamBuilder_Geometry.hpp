#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int GeometryClassId;

// The editable geometry of one geometry type of a builder's PARAM.
class MERROW_API Geometry : public CamBaseBuilder {
    MERROW_OM_CLASS(Geometry);

public:
    // No rows yet: valid.
    int validate_nothrow() override { return 0; }
    // Nothing is stored without an adapter to the stored list.
    void CommitTo() override {}
    char* ask_journal_class_name() override;

    // The adapter's PARAM geometry index; 0 without an adapter.
    virtual int GetParamIndex() { return 0; }
    // The adapter's PARAM; null without an adapter.
    virtual PARAM* GetParamObject() { return nullptr; }

protected:
    Geometry(int a, void* b) : CamBaseBuilder(a, b) {}
};

} // namespace VORN::CamBuilder
