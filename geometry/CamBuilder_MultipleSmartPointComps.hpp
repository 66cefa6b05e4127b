#pragma once
#include "geometry/CamBuilder_SmartPointComp.hpp"

#include <vector>

namespace VORN::CamBuilder {

extern MERROW_API int MultipleSmartPointCompsClassId;

// The ordered points of a tag-array item, copied as a whole when they belong to the parent.
class MERROW_API MultipleSmartPointComps : public SmartPointComp {
    MERROW_OM_CLASS(MultipleSmartPointComps);

public:
    void cascade_destroy() override;
    void UpdateData() override;

    // Removes one point; an unsaved copy made here is deleted with it, any other point stays.
    virtual void Delete(int index);
    // Moves the point at from to the index to.
    virtual void Move(int from, int to);
    // Grows with 0 tags, or removes the points from the last one down to the new count.
    virtual void ChangeObjectsCount(int count);

protected:
    MultipleSmartPointComps(int a, void* b) : SmartPointComp(a, b) {}
    void InitCreate(PARAM* param, int index);
    void InitCreate(PARAM* param, int index, bool read);

    void Copy() override;
    bool Compare() override;
    void Save() override;
    std::vector<tag_t> Held() override;
    int HeldType() const override;
    // A copy made here and not written goes when another point replaces it; a point of the caller stays.
    void Dropping(int index) override;
    bool Gives(int index) override;

private:
    void implement_destroy();
};

class MERROW_API MultipleSmartPointCompsFactory {
public:
    static MultipleSmartPointComps* Create(PARAM* param, int index);
    static MultipleSmartPointComps* Create(PARAM* param, int index, bool read);
};

} // namespace VORN::CamBuilder
