#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#endif

class PARAM;

// How the offset of a move's point is directed.
enum JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method : int {};

namespace VORN::CamBuilder {

extern MERROW_API int OffsetDataBuilderClassId;
class SmartVectorCompBuilder;

// The offset of a move's target point by a distance along a direction (items 7045 to 7047 of the move data),
// which applies only while the point (item 7009) lies on a face. Its owner writes it back with CommitTo.
class MERROW_API OffsetDataBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(OffsetDataBuilder);

public:
    virtual JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method GetOffsetType();
    virtual void SetOffsetType(JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method type);
    // The object at position 2 of the point's smart-object parameters; 0 when the point is no smart object or
    // its parameters hold no such object.
    virtual tag_t GetNormalToFace(tag_t point);
    // Whether the point is a smart point on a face.
    virtual bool IsPointOnFace();
#if MERROW_OLDER_BUILD
    tag_t GetOffsetVector() const { return m_offsetVector; }
    void SetOffsetVector(tag_t vector) { merrow::glue::StoreValue(this, m_offsetVector, vector); }
    void SetParamObject(PARAM* param);
#else
    virtual tag_t GetOffsetVector() const;
    virtual void SetOffsetVector(tag_t vector);
    // Binds the PARAM, and the direction to the data of a manual move (none for another PARAM).
    virtual void SetParamObject(PARAM* param);
#endif

    char* ask_journal_class_name() override;
#if MERROW_OLDER_BUILD
    // 580105 for a direction naming no object that the move's data item does not already hold.
    int validate_nothrow() override { return AskCommitRefusal(false); }
#else
    int validate_nothrow() override { return 0; }
#endif
    // Off a face the offset is written as none: type 0, distance 0, no direction. The older release writes
    // type, direction and distance as they stand, wherever the point lies.
    void CommitToImpl() override;
#if !MERROW_OLDER_BUILD
    void cascade_destroy() override;
#endif

    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    double GetOffsetDistance() const { return m_offsetDistance; }
    void SetOffsetDistance(double distance) { merrow::glue::StoreValue(this, m_offsetDistance, distance); }
    bool GetOffsetDirection() const { return m_offsetDirection; }
    void SetOffsetDirection(bool direction) { merrow::glue::StoreValue(this, m_offsetDirection, direction); }
#if !MERROW_OLDER_BUILD
    SmartVectorCompBuilder* GetOffsetVectorBuilder() const;
    // The builder replaced stays alive until this one goes: a caller may still hold it.
    void SetOffsetVectorBuilder(SmartVectorCompBuilder* builder);
#endif
    PARAM* GetParamObject() const;

protected:
    OffsetDataBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    void InitCreate(PARAM* param);
#if MERROW_OLDER_BUILD
    int AskCommitRefusal(bool raise) override;
#endif

private:
#define OffsetDataBuilder_ATTRIBUTES(A)                                                                              \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(tag_t, point)                                                                                                  \
    A(JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method, offsetType)                                                \
    A(bool, offsetDirection)                                                                                         \
    MERROW_MOVE_VECTOR(A, offsetVector, offsetVectorBuilder)                                                         \
    A(double, offsetDistance)
    MERROW_ATTRIBUTES(OffsetDataBuilder_ATTRIBUTES);

#if !MERROW_OLDER_BUILD
#define OffsetDataBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(OffsetDataBuilder_KEPT);
    // Not an attribute: the direction builders a caller replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
#endif
};

class MERROW_API OffsetDataBuilderFactory {
public:
    static OffsetDataBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
