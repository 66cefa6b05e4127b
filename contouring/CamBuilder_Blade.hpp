#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BladeClassId;
class BladeEdge;
class BladeRoughSelectCutDir;

// The base of the multi-blade drives: the cut start, the cut direction (item 305), the start-closest flag
// (item 7088), the stepover and cut pattern, and the leading and trailing edges of the blade, each over the
// edge object the operation keeps for it (an operation without one has no builder for that edge).
class MERROW_API Blade : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(Blade);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM; then the cut start, the stepover, the leading and the trailing edge, and the cut pattern
    // its commit would refuse.
    int validate_nothrow() override;
    // Item 305 is written whatever its status.
    void CommitToImpl() override;
    // The cut pattern and the items again, the edges too; the cut start keeps what the builder holds.
    void UpdateData() override;

    // Stored 2 shows 1, 5 shows 4, anything else 0.
    virtual JA_CUT_DIRECTION_types GetCutDirType();
    // 0 stores 1, 1 stores 2, 4 stores 5; other values are ignored.
    virtual void SetCutDirType(JA_CUT_DIRECTION_types type);

    BladeRoughSelectCutDir* GetCutDirection() const;
    BladeEdge* GetLeadingEdge() const;
    BladeEdge* GetTrailingEdge() const;
    bool IsStartClosestToPreRet() const { return m_startClosestToPreRet; }
    void SetStartClosestToPreRet(bool closest) { merrow::glue::Store(this, m_startClosestToPreRet, closest); }

protected:
    Blade(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // Validates unless the skip flag is set.
    void ValidateOnCommit();
    // Whether the trailing edge commits its edge point (item 7091) rather than its definition; logged on the edge.
    void UseTrailingEdgePoint(bool used);
    // The splitters on the owning operation's geometry page; 0 without an operation.
    int SplitterCount() const;

private:
    void Initialize() override;
    // The edge builder of the edge object: refreshed, or made when there is an object and no builder.
    void InitEdge(const OM::AttributeId& att, BladeEdge* existing, PARAM* edge, int context);

#define Blade_ATTRIBUTES(A)                                                                                          \
    A(int, cutDirType)                                                                                               \
    A(merrow::glue::OwnedRef<BladeRoughSelectCutDir>, cutDirection,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::BladeRoughSelectCutDir"))                                                    \
    A(bool, startClosestToPreRet)                                                                                    \
    A(merrow::glue::OwnedRef<BladeEdge>, leadingEdge, MERROW_ALLOWED("VORN::CamBuilder::BladeEdge"))                 \
    A(merrow::glue::OwnedRef<BladeEdge>, trailingEdge, MERROW_ALLOWED("VORN::CamBuilder::BladeEdge"))
    MERROW_ATTRIBUTES(Blade_ATTRIBUTES);
};

class MERROW_API BladeFactory {
public:
    static Blade* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
