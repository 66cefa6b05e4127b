/*
 * Declares the hole-making builder, whose state is one attribute list at the end of the class.
 * Plain members are reached through inline getters and setters, sub-builders through getters only,
 * since the class creates and owns them. Plain setters change just the object; the PARAM and the
 * global feeds are written in CommitImpl. The protected InitCreate fills the object, and the
 * factory class is the public way to get one.
 */
#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int HoleMakingBuilderClassId;
// Forward declarations are enough because the getters that use these types are defined in the
// .cpp; the schema registrant includes the full headers.
class InheritableDoubleBuilder;
class SmartVectorCompBuilder;

// Tool control point (item 5216): 0 or 1.
enum JA_HOLE_MAKING_BUILDER_control_point_types : int {};
// Depth reference (item 5219): 0 or 1.
enum JA_HOLE_MAKING_BUILDER_model_depth_types : int {};

// Feature-based hole making: clearances, stock, the rapid-to offset, oversize tools, the length checks, the
// control point, the depth reference and the tool axis of the operation. Its two feed rates are the host's
// globals, shared by every hole-making operation: read at creation, written back at commit.
class MERROW_API HoleMakingBuilder : public OperationBuilder {
    MERROW_OM_CLASS(HoleMakingBuilder);

public:
    // Gives 1 for a stored 1 and 0 for anything else, so an unexpected item value does not reach
    // the caller.
    virtual JA_HOLE_MAKING_BUILDER_control_point_types GetControlPointType() const;
    // Any value but 1 stores 0.
    virtual void SetControlPointType(JA_HOLE_MAKING_BUILDER_control_point_types type);
    // Folds like GetControlPointType; the stored value itself is left unchanged.
    virtual JA_HOLE_MAKING_BUILDER_model_depth_types GetModelDepthType() const;
    // Any value but 1 stores 0.
    virtual void SetModelDepthType(JA_HOLE_MAKING_BUILDER_model_depth_types type);
    // The direction the tool-axis vector builder holds.
    virtual tag_t GetToolAxisVector() const;
    // Passes the tag on to the tool-axis vector builder; without that builder the call does
    // nothing.
    virtual void SetToolAxisVector(tag_t vector);

    // Besides codes from the base and the cut parameters it gives 3775002 without a PARAM, 3775110
    // for the engage feed and 3775111 for the rapid feed.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    char* ask_journal_class_name() override;
    // These three hooks just forward to OperationBuilder. InitCreate, CommitImpl and
    // validate_nothrow call them after their own work, so an override finds the class's own items
    // already read, written or checked.
    void CutParamsInit() override { OperationBuilder::CutParamsInit(); }
    void CutParamsCommit() override { OperationBuilder::CutParamsCommit(); }
    int CutParamsValidateNoThrow() override { return OperationBuilder::CutParamsValidateNoThrow(); }

    // The rates live here between InitCreate and CommitImpl: a value set on this builder reaches
    // other operations only once it commits.
    double GetEngageFeed() const { return m_engageFeedRate; }
    void SetEngageFeed(double feed) { merrow::glue::Store(this, m_engageFeedRate, feed); }
    double GetRapidFeed() const { return m_rapidFeedRate; }
    void SetRapidFeed(double feed) { merrow::glue::Store(this, m_rapidFeedRate, feed); }
    bool IsAllowOversizeTool() const { return m_allowOversizeTool; }
    void SetAllowOversizeTool(bool allow) { merrow::glue::Store(this, m_allowOversizeTool, allow); }
    bool IsUseUserDefinedToolPath() const { return m_useUserDefinedToolPath; }
    void SetUseUserDefinedToolPath(bool use) { merrow::glue::Store(this, m_useUserDefinedToolPath, use); }
    bool IsCheckFluteLength() const { return m_checkFluteLength; }
    void SetCheckFluteLength(bool check) { merrow::glue::Store(this, m_checkFluteLength, check); }
    bool IsCheckToolLength() const { return m_checkToolLength; }
    void SetCheckToolLength(bool check) { merrow::glue::Store(this, m_checkToolLength, check); }
    bool IsUseQuery() const { return m_useQuery; }
    void SetUseQuery(bool use) { merrow::glue::Store(this, m_useQuery, use); }
    int GetRaptoOffsetToggle() const { return m_raptoOffsetToggle; }
    // Stored as given, with no folding; CommitImpl writes the same int to item 5223.
    void SetRaptoOffsetToggle(int toggle) { merrow::glue::Store(this, m_raptoOffsetToggle, toggle); }
    // 0, 1 or 2: item 280 values 0, 1 and 29.
    int GetToolAxisType() const { return m_toolAxisType; }
    // No range check: a type of 5 is kept and returned as 5, but CommitImpl writes item 280 as 0
    // for it.
    void SetToolAxisType(int type) { merrow::glue::Store(this, m_toolAxisType, type); }

    // The pointers stay owned by this object, so callers must not delete them. They are null until
    // InitCreate has set the references.
    InheritableDoubleBuilder* GetClrVertBuilder() const;
    InheritableDoubleBuilder* GetClrDistBuilder() const;
    InheritableDoubleBuilder* GetOversizeToolPercBuilder() const;
    InheritableDoubleBuilder* GetRaptoOffsetBuilder() const;
    InheritableDoubleBuilder* GetBlindHoleStockBuilder() const;
    InheritableDoubleBuilder* GetThruClearBuilder() const;
    SmartVectorCompBuilder* GetToolAxisVectorBuilder() const;

protected:
    // Sets no attribute of this class itself; InitCreate gives them their values.
    HoleMakingBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
// An A(type, name) entry yields a member m_name, and the sub-builder entries are set through an id
// m_nameAttId; MERROW_ALLOWED names the class such a reference may hold. A new entry needs its
// read in InitCreate and its write in CommitImpl, or its value is not kept in the PARAM. Every
// line but the last must end in a backslash, so no line comment can stand inside the list.
#define HoleMakingBuilder_ATTRIBUTES(A)                                                                        \
    A(double, engageFeedRate)                                                                                  \
    A(double, rapidFeedRate)                                                                                   \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, clrVertBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                            \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, clrDistBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                            \
    A(bool, allowOversizeTool)                                                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, oversizeToolPercBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                            \
    A(JA_HOLE_MAKING_BUILDER_control_point_types, controlPointType)                                            \
    A(int, raptoOffsetToggle)                                                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, raptoOffsetBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                            \
    A(bool, useUserDefinedToolPath)                                                                            \
    A(bool, checkFluteLength)                                                                                  \
    A(bool, checkToolLength)                                                                                   \
    A(bool, useQuery)                                                                                          \
    A(JA_HOLE_MAKING_BUILDER_model_depth_types, modelDepthType)                                                \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, blindHoleStockBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                            \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, thruClearBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                            \
    A(int, toolAxisType)                                                                                       \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, toolAxisVectorBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))
    MERROW_ATTRIBUTES(HoleMakingBuilder_ATTRIBUTES);
};

// The body of Create comes from MERROW_FACTORY in the schema registrant.
class MERROW_API HoleMakingBuilderFactory {
public:
    static HoleMakingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
