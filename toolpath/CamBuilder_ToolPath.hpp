#pragma once
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Glue.hpp"

class PATH_entity;
class OPR;
class CUTTER;

namespace VORN::CamBuilder {

extern MERROW_API int ToolPathClassId;

// The generated path of one operation as an editable tree of its path events.
class MERROW_API ToolPath : public OM::TaggedObject {
    MERROW_OM_CLASS(ToolPath);

public:
    char* ask_journal_class_name() override;

protected:
    ToolPath(int a, void* b) : OM::TaggedObject(a, b) {}
    void InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

class MERROW_API ToolPathFactory {
public:
    static ToolPath* Create(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

} // namespace VORN::CamBuilder
