#pragma once
#include "motion/CamBuilder_FollowGeometryMoveBuilder.hpp"
#include "wendal/math.hpp"

#include <vector>

class SC_section;

namespace VORN::CamBuilder {

extern MERROW_API int FollowCurveMoveBuilderClassId;

// A move that follows a curve section (kind 821, item 6117) from the start point to an end point (7350) with its
// tool axis (7352).
class MERROW_API FollowCurveMoveBuilder : public FollowGeometryMoveBuilder {
    MERROW_OM_CLASS(FollowCurveMoveBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775924 without a usable section, 3775931 without an end point, 3775933 without an end tool axis; then the
    // start and extension checks.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;

    SC_section* GetGeometry() const;
    void SetGeometry(SC_section* section);
    tag_t GetEndPoint() const { return m_endPoint; }
    void SetEndPoint(tag_t point) { merrow::glue::StoreValue(this, m_endPoint, point); }
    // The end tool axis builder's object; 0 without the builder.
    tag_t GetEndToolAxis() const;
    void SetEndToolAxis(tag_t axis);
    // The unit derivative at the point of the curves closest to the point; the zero vector when no curve
    // answers.
    Math::Vector3 GetReferenceDirection(const std::vector<tag_t>& curves, const Math::Point3& point);

protected:
    FollowCurveMoveBuilder(int a, void* b) : FollowGeometryMoveBuilder(a, b) {}
    void InitCreate(PARAM* move, PARAM* operation);
    SmartVectorCompBuilder* GetEndToolAxisBuilder() const;
    void SetEndToolAxisBuilder(SmartVectorCompBuilder* builder);

private:
    // Over the curves in order, the closest point and the unit derivative there: a later curve counts only when
    // it is nearer by more than 1e-10, and a curve through the point ends the search. True when any curve
    // answered; the outputs change only for a curve nearer than 10000000.
    bool FindClosestPointOnCurve(const std::vector<tag_t>& curves, const Math::Point3& point, Math::Point3& closest,
                                 Math::Vector3& direction) const;
    // One curve's closest point and unit derivative; false for a curve without evaluator or answer.
    bool FindClosestPointOnSegment(tag_t curve, const Math::Point3& point, Math::Point3& closest,
                                   Math::Vector3& direction) const;
    void CommitManualMove(Cam::ManualMove* move);

#define FollowCurveMoveBuilder_ATTRIBUTES(A)                                                                         \
    A(OM::Ref<SC_section>, geometry, MERROW_ALLOWED("VORN::SC_section"))                                             \
    A(tag_t, endPoint)                                                                                               \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, endToolAxisBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))
    MERROW_ATTRIBUTES(FollowCurveMoveBuilder_ATTRIBUTES);
};

class MERROW_API FollowCurveMoveBuilderFactory {
public:
    static FollowCurveMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
