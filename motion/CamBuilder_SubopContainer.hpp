#pragma once
#include "corvane/subop.hpp"
#include "framework/CamBuilder_Glue.hpp"

class PATH_entity;

namespace VORN::CamBuilder {

extern MERROW_API int SubopContainerClassId;

// A plain container over one path entity: its elements are the sub-operations; edits do nothing.
class MERROW_API SubopContainer : public merrow::glue::MethodicRoot, public Cam::ISubopContainer, public Cam::ISubop {
    MERROW_OM_CLASS(SubopContainer);

public:
    // *subops := the elements in order, in an array the caller frees with SM_free (null when none).
    int GetSubops(Cam::ISubop*** subops) override;
    void SetSubops(int, Cam::ISubop**) override {}
    int GetSubopCount() override;
    void SetSubopCount(int) override {}
    Cam::ISubop* GetFirstSubop() override;
    void SetFirstSubop(Cam::ISubop*) override {}
    Cam::ISubop* GetLastSubop() override;
    void SetLastSubop(Cam::ISubop*) override {}
    int AppendSubop(Cam::ISubop*) override { return 0; }
    int InsertSubop(Cam::ISubop*, Cam::ISubop*) override { return 0; }
    bool RemoveSubop(Cam::ISubop*) override { return true; }

    PATH_entity* GetPathObject() const;
    void SetPathObject(PATH_entity* path);

protected:
    SubopContainer(int a, void* b) : merrow::glue::MethodicRoot(a, b) {}
    void InitCreate(PATH_entity* path) { SetPathObject(path); }

private:
#define SubopContainer_ATTRIBUTES(A) A(OM::Ref<PATH_entity>, pathObject, MERROW_ALLOWED("VORN::PATH_entity"))
    MERROW_ATTRIBUTES(SubopContainer_ATTRIBUTES);
};

class MERROW_API SubopContainerFactory {
public:
    static SubopContainer* Create(PATH_entity* path);
};

} // namespace VORN::CamBuilder
