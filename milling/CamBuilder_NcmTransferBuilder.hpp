#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "milling/CamBuilder_NcmCompBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int NcmTransferBuilderClassId;
class InheritableToolDepBuilder;
class NcmClearanceBuilder;
class SmartVectorCompBuilder;
class UdeSet;

// Approach and departure methods of the automation layer; the code each writes into item 6100 follows it.
enum JA_NCM_TRANSFER_BUILDER_app_dep_method_types : int {
    JA_NCM_TRANSFER_BUILDER_app_dep_method_types_inherited = 0,
    JA_NCM_TRANSFER_BUILDER_app_dep_method_types_none = 1,                // 0
    JA_NCM_TRANSFER_BUILDER_app_dep_method_types_plunge = 2,              // 111
    JA_NCM_TRANSFER_BUILDER_app_dep_method_types_vector = 3,              // 110
    JA_NCM_TRANSFER_BUILDER_app_dep_method_types_clearance = 4,           // 130
    JA_NCM_TRANSFER_BUILDER_app_dep_method_types_clearance_axis = 5,      // 134
    JA_NCM_TRANSFER_BUILDER_app_dep_method_types_clearance_vector = 6,    // 135
    JA_NCM_TRANSFER_BUILDER_app_dep_method_types_clearance_radial = 7,    // 136
};

// Whether an approach or departure has a tool axis of its own.
enum JA_NCM_TRANSFER_BUILDER_app_dep_tool_axis_options : int {
    JA_NCM_TRANSFER_BUILDER_app_dep_tool_axis_options_none = 0,
    JA_NCM_TRANSFER_BUILDER_app_dep_tool_axis_options_specify = 1,
};

// Traverse types of the automation layer; the code each writes into item 6100 follows it.
enum JA_NCM_TRANSFER_BUILDER_traverse_types : int {
    JA_NCM_TRANSFER_BUILDER_traverse_types_inherited = 0,
    JA_NCM_TRANSFER_BUILDER_traverse_types_clearance = 1, // 710
    JA_NCM_TRANSFER_BUILDER_traverse_types_safe_distance = 2, // 730
    JA_NCM_TRANSFER_BUILDER_traverse_types_direct = 3,    // 700
    JA_NCM_TRANSFER_BUILDER_traverse_types_previous = 4,  // 760
};

// One transfer of the non-cutting moves: the approach of one non-cutting-move object, the departure of another
// and the traverse of a third (any of them may be missing), each a move type in item 6100 of its data and the
// values that type uses.
class MERROW_API NcmTransferBuilder : public NcmCompBuilder {
    MERROW_OM_CLASS(NcmTransferBuilder);

public:
    char* ask_journal_class_name() override;
    // The sides' and the traverse's checks, then what their event sets would refuse.
    int validate_nothrow() override;
    // Never validates: the owner does first. What an event set would refuse is raised before the first write.
    void CommitToImpl() override;
    void cascade_destroy() override;

    virtual int GetApproachMethod() const { return m_approachMethod; }
    virtual void SetApproachMethod(int method) { merrow::glue::StoreValue(this, m_approachMethod, method); }
    virtual int GetApproachToolAxisOption() const { return m_approachToolAxisOption; }
    virtual void SetApproachToolAxisOption(int option)
    {
        merrow::glue::StoreValue(this, m_approachToolAxisOption, option);
    }
    virtual int GetDepartureMethod() const { return m_departureMethod; }
    virtual void SetDepartureMethod(int method) { merrow::glue::StoreValue(this, m_departureMethod, method); }
    virtual int GetDepartureToolAxisOption() const { return m_departureToolAxisOption; }
    virtual void SetDepartureToolAxisOption(int option)
    {
        merrow::glue::StoreValue(this, m_departureToolAxisOption, option);
    }
    virtual int GetTraverseType() const { return m_traverseType; }
    virtual void SetTraverseType(int type) { merrow::glue::StoreValue(this, m_traverseType, type); }
    // The directions of the vector and tool-axis builders; 0 and no effect without the builder.
    virtual tag_t GetApproachVector() const;
    virtual void SetApproachVector(tag_t vector);
    virtual tag_t GetApproachToolAxis() const;
    virtual void SetApproachToolAxis(tag_t axis);
    virtual tag_t GetDepartureVector() const;
    virtual void SetDepartureVector(tag_t vector);
    virtual tag_t GetDepartureToolAxis() const;
    virtual void SetDepartureToolAxis(tag_t axis);

    bool GetAllowSame() const { return m_allowSame; }
    bool GetAllowToolAxis() const { return m_allowToolAxis; }
    void SetAllowToolAxis(bool allow) { merrow::glue::Store(this, m_allowToolAxis, allow); }
    PARAM* GetApproachParamObject() const { return m_appParam.get(); }
    PARAM* GetDepartureParamObject() const { return m_depParam.get(); }
    PARAM* GetTraverseParamObject() const { return m_traParam.get(); }
    UdeSet* GetAppUdeSet() const;
    UdeSet* GetDepUdeSet() const;
    UdeSet* GetTraUdeSet() const;
    NcmClearanceBuilder* GetApproachClearanceBuilder() const;
    SmartVectorCompBuilder* GetApproachVectorBuilder() const;
    InheritableToolDepBuilder* GetApproachLengthBuilder() const;
    InheritableToolDepBuilder* GetApproachHeightBuilder() const;
    SmartVectorCompBuilder* GetApproachToolAxisVectorBuilder() const;
    NcmClearanceBuilder* GetDepartureClearanceBuilder() const;
    SmartVectorCompBuilder* GetDepartureVectorBuilder() const;
    InheritableToolDepBuilder* GetDepartureLengthBuilder() const;
    InheritableToolDepBuilder* GetDepartureHeightBuilder() const;
    SmartVectorCompBuilder* GetDepartureToolAxisVectorBuilder() const;
    NcmClearanceBuilder* GetTraverseClearanceBuilder() const;
    InheritableToolDepBuilder* GetTraverseDistanceBuilder() const;
    // The builder owns a sub-builder given to it; the one replaced goes with the builder.
    void SetApproachVectorBuilder(SmartVectorCompBuilder* builder);
    void SetApproachToolAxisVectorBuilder(SmartVectorCompBuilder* builder);
    void SetDepartureVectorBuilder(SmartVectorCompBuilder* builder);
    void SetDepartureToolAxisVectorBuilder(SmartVectorCompBuilder* builder);
    // The post commands (item 1600) of each. The commit writes them only when they changed after creation: the
    // item otherwise keeps what the event set wrote.
    tag_t GetApproachPostCommands() const { return m_approachPostCommands.tag(); }
    void SetApproachPostCommands(tag_t tag) { OM::SetReferencedObject(this, m_approachPostCommandsAttId, tag); }
    tag_t GetDeparturePostCommands() const { return m_departurePostCommands.tag(); }
    void SetDeparturePostCommands(tag_t tag) { OM::SetReferencedObject(this, m_departurePostCommandsAttId, tag); }
    tag_t GetTraversePostCommands() const { return m_traversePostCommands.tag(); }
    void SetTraversePostCommands(tag_t tag) { OM::SetReferencedObject(this, m_traversePostCommandsAttId, tag); }

protected:
    NcmTransferBuilder(int a, void* b) : NcmCompBuilder(a, b) {}
    // The event sets of the sides and the traverse the commit reaches, in its order.
    int AskCommitRefusal(bool raise) override;
    // Each object is a non-cutting-move object or null; the default clearance may be null.
    void InitCreate(PARAM* approachObject, PARAM* departureObject, PARAM* traverseObject, bool allowSame,
                    bool allowToolAxis, NcmClearanceBuilder* defaultClearance);
    void InitCreate(PARAM* object, bool allowSame, bool allowToolAxis, NcmClearanceBuilder* defaultClearance);

private:
    struct AppDep;
    AppDep Side(bool departure) const;
    void InitAppDep(bool departure, PARAM* data, NcmClearanceBuilder* defaultClearance);
    int ValidateAppDep(const AppDep& side) const;
    void CommitAppDep(bool departure, PARAM* data);
    void InitTraverse(PARAM* data, NcmClearanceBuilder* defaultClearance);
    int ValidateTraverse() const;
    void CommitTraverse(PARAM* data);
    // What each data's item 1600 holds now; without the data, what was read last.
    tag_t ReadApproachPostCommands() const;
    tag_t ReadDeparturePostCommands() const;
    tag_t ReadTraversePostCommands() const;
    void SetAllowSame(bool allow) { merrow::glue::Store(this, m_allowSame, allow); }
    void SetApproachParamObject(PARAM* object) { OM::SetReferencedObject(this, m_appParamAttId, object); }
    void SetDepartureParamObject(PARAM* object) { OM::SetReferencedObject(this, m_depParamAttId, object); }
    void SetTraverseParamObject(PARAM* object) { OM::SetReferencedObject(this, m_traParamAttId, object); }
    void implement_destroy();

#define NcmTransferBuilder_ATTRIBUTES(A)                                                                             \
    A(OM::Ref<PARAM>, appParam, MERROW_ALLOWED("VORN::PARAM"))                                                       \
    A(OM::Ref<PARAM>, depParam, MERROW_ALLOWED("VORN::PARAM"))                                                       \
    A(OM::Ref<PARAM>, traParam, MERROW_ALLOWED("VORN::PARAM"))                                                       \
    A(bool, allowSame)                                                                                               \
    A(bool, allowToolAxis)                                                                                           \
    A(int, approachMethod)                                                                                           \
    A(merrow::glue::OwnedRef<NcmClearanceBuilder>, approachClearanceBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::NcmClearanceBuilder"))                                                       \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, approachVectorBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, approachLengthBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, approachHeightBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, approachToolAxisOption)                                                                                   \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, approachToolAxisVectorBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(OM::Ref<OM::Object>, approachPostCommands)                                                                     \
    A(int, departureMethod)                                                                                          \
    A(merrow::glue::OwnedRef<NcmClearanceBuilder>, departureClearanceBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::NcmClearanceBuilder"))                                                       \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, departureVectorBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, departureLengthBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, departureHeightBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, departureToolAxisOption)                                                                                  \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, departureToolAxisVectorBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(OM::Ref<OM::Object>, departurePostCommands)                                                                    \
    A(int, traverseType)                                                                                             \
    A(merrow::glue::OwnedRef<NcmClearanceBuilder>, traverseClearanceBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::NcmClearanceBuilder"))                                                       \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, traverseDistanceBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(OM::Ref<OM::Object>, traversePostCommands)                                                                     \
    A(merrow::glue::OwnedRef<UdeSet>, appUdeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))                         \
    A(merrow::glue::OwnedRef<UdeSet>, depUdeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))                         \
    A(merrow::glue::OwnedRef<UdeSet>, traUdeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))
    MERROW_ATTRIBUTES(NcmTransferBuilder_ATTRIBUTES);
#define NcmTransferBuilder_KEPT(K)                                                                                   \
    K(read, approachPostCommandsRead, ReadApproachPostCommands)                                                      \
    K(read, departurePostCommandsRead, ReadDeparturePostCommands)                                                    \
    K(read, traversePostCommandsRead, ReadTraversePostCommands)                                                      \
    K(retired, retired)
    MERROW_KEPT(NcmTransferBuilder_KEPT);

    // Not attributes: the post commands each data holds, read at creation and after each commit, which a commit
    // leaves to the event sets while the caller has not changed them; and the vector builders a caller's
    // replaced, each going with this builder.
    tag_t m_approachPostCommandsRead = NULL_TAG;
    tag_t m_departurePostCommandsRead = NULL_TAG;
    tag_t m_traversePostCommandsRead = NULL_TAG;
    FeedsRetiredBuilders m_retired;
};

class MERROW_API NcmTransferBuilderFactory {
public:
    static NcmTransferBuilder* Create(PARAM* approachObject, PARAM* departureObject, PARAM* traverseObject,
                                      bool allowSame, bool allowToolAxis, NcmClearanceBuilder* defaultClearance);
    static NcmTransferBuilder* Create(PARAM* object, bool allowSame, bool allowToolAxis,
                                      NcmClearanceBuilder* defaultClearance);
};

} // namespace VORN::CamBuilder
