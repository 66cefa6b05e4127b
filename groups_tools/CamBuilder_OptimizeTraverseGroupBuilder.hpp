#pragma once
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int OptimizeTraverseGroupBuilderClassId;
class NcmAvoidancePointBuilder;
#if MERROW_OLDER_BUILD
class CheckCollisionCiBuilder;
#endif

// The optimisation (traverse) group: cut parameters and the avoidance points from, start, return and go home.
// The older release has no cut parameters: its group refers instead to a collision-check item that its caller
// makes and commits.
class MERROW_API OptimizeTraverseGroupBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(OptimizeTraverseGroupBuilder);

public:
    char* ask_journal_class_name() override;
    // What the commit would refuse halfway (a point, then an event set), 3775002 without a PARAM, else the cut
    // parameters' checks (none; the older release has none).
    int validate_nothrow() override;
    // Validates whatever the skip flag says; the points, the event sets, then the cut parameters' switches
    // (in the current release).
    tag_t CommitImpl() override;
    void cascade_destroy() override;

#if MERROW_OLDER_BUILD
    // Neither made nor committed by the group.
    CheckCollisionCiBuilder* GetCheckCollisionCiBuilder() const;
    void SetCheckCollisionCiBuilder(CheckCollisionCiBuilder* item);
#else
    void CutParamsInit() override {}
    void CutParamsCommit() override { ParamBuilder::CutParamsCommit(); }
    int CutParamsValidateNoThrow() override { return ParamBuilder::CutParamsValidateNoThrow(); }
#endif

    NcmAvoidancePointBuilder* GetAvoidFromCiBuilder() const;
    NcmAvoidancePointBuilder* GetAvoidStartCiBuilder() const;
    NcmAvoidancePointBuilder* GetAvoidReturnCiBuilder() const;
    NcmAvoidancePointBuilder* GetAvoidGoHomeCiBuilder() const;
    // The group owns the given point; the one it replaces goes with the group.
    void SetAvoidFromCiBuilder(NcmAvoidancePointBuilder* point) { SetPoint(m_avoidFromCiBuilderAttId, point); }
    void SetAvoidStartCiBuilder(NcmAvoidancePointBuilder* point) { SetPoint(m_avoidStartCiBuilderAttId, point); }
    void SetAvoidReturnCiBuilder(NcmAvoidancePointBuilder* point) { SetPoint(m_avoidReturnCiBuilderAttId, point); }
    void SetAvoidGoHomeCiBuilder(NcmAvoidancePointBuilder* point) { SetPoint(m_avoidGoHomeCiBuilderAttId, point); }

protected:
    OptimizeTraverseGroupBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // The points are written before the event sets: a point that would refuse is refused before either.
    int AskCommitRefusal(bool raise) override;
    // A null PARAM raises 3775002. The cut parameters and the points come before the event sets.
    void InitCreate(PARAM* param);

private:
    void SetPoint(const OM::AttributeId& att, NcmAvoidancePointBuilder* point);
    bool Holds(tag_t point) const;
    void implement_destroy();

#if MERROW_OLDER_BUILD
#define OptimizeTraverseGroupBuilder_ATTRIBUTES(A)                                                                   \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, avoidFromCiBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, avoidStartCiBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, avoidReturnCiBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, avoidGoHomeCiBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(OM::Ref<CheckCollisionCiBuilder>, checkCollisionCiBuilder,                                                     \
      MERROW_ALLOWED("VORN::CamBuilder::CheckCollisionCiBuilder"))
#else
#define OptimizeTraverseGroupBuilder_ATTRIBUTES(A)                                                                   \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, avoidFromCiBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, avoidStartCiBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, avoidReturnCiBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))                                                  \
    A(merrow::glue::OwnedRef<NcmAvoidancePointBuilder>, avoidGoHomeCiBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::NcmAvoidancePointBuilder"))
#endif
    MERROW_ATTRIBUTES(OptimizeTraverseGroupBuilder_ATTRIBUTES);
#define OptimizeTraverseGroupBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(OptimizeTraverseGroupBuilder_KEPT);

    // Not an attribute: the points a setter replaced, by tag. Each goes with the group unless an undo has put it
    // back in a slot.
    std::vector<tag_t> m_retired;
};

class MERROW_API OptimizeTraverseGroupBuilderFactory {
public:
    static OptimizeTraverseGroupBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
