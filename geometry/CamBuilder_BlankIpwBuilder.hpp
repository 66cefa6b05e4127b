#pragma once
#include "corvane/param.hpp"
#include "corvane/ipw_flow.hpp"
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

#include <vector>

class SETUP;

// The state of an in-process-workpiece source as the user sees it.
enum JA_CAM_BLANK_IPW_status_types : int {
    JA_CAM_BLANK_IPW_STATUS_0 = 0,
    JA_CAM_BLANK_IPW_STATUS_1 = 1,
    JA_CAM_BLANK_IPW_STATUS_2 = 2,
    JA_CAM_BLANK_IPW_STATUS_3 = 3,
    JA_CAM_BLANK_IPW_STATUS_4 = 4,
};

namespace VORN::CamBuilder {

extern MERROW_API int BlankIpwBuilderClassId;

// The blank of a geometry group taken from the in-process workpiece of another group, here or in another
// loaded part: the flow from the source, kept in item 7430, and a faceted body that shows what comes in.
class MERROW_API BlankIpwBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(BlankIpwBuilder);

public:
    enum SourceType : int { SourceTypeGeometryGroup = 1 };

    char* ask_journal_class_name() override;
    // Item 7430 takes the flow's tag once a source was set.
    void CommitToImpl() override;

    // Empty without a flow; under the data manager with the process name after a space.
    virtual UString GetSourcePartInformation();
    virtual UString GetSourceName();
    virtual SourceType GetSourceType() { return SourceTypeGeometryGroup; }
    virtual bool IsUpdateValid();
    // 0 without a flow.
    virtual Cam::IpwFlow::Status GetStatus();
    // The parts that may hold a source: the data manager's predecessors of the work part, else every loaded part
    // but the work part with the work part's units and a CAM setup.
    virtual void GetValidPartList(std::vector<UString>& parts);
    // The part of that name, 0 for none.
    virtual unsigned int GetValidPartTag(UString& name);
    virtual unsigned int GetWorkPartTag() const;
    // Null for 0 and for a part without a CAM setup.
    virtual SETUP* GetSetupByPartTag(unsigned int part) const;
    // Whether parts are found among the loaded parts (true) or through the data manager.
    virtual bool IsBrowseOptionAvailable();
    // A milling geometry group that is no milling area, neither the group, nor an ancestor or a descendant of it.
    virtual bool IsValidSource(PARAM* source);
    virtual void SetSource(PARAM* source);
    // The flow's status after asking it to update; 0 without a flow.
    virtual Cam::IpwFlow::Status Update();
    // Made once, when the flow holds a workpiece; 0 without one.
    virtual unsigned int CreateFacetBody();
    virtual bool HasIpw();
    virtual bool CheckPartUnit(unsigned int part) const;

    // The status shown for a flow status: 0 gives 3, 1 gives 0, 2 gives 1, 3 gives 4, 4 to 7 give 2, any other 3.
    static JA_CAM_BLANK_IPW_status_types MapStatus(Cam::IpwFlow::Status status);
    // The process-wide browse flag back to its state when the library is loaded (true); for tests.
    static void ResetBrowseOption();

    PARAM* GetParamObject() const { return m_paramObject.get(); }
    void SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }
    Cam::IpwFlow* GetIpwFlow() const { return m_ipwFlow.get(); }
    void SetIpwFlow(Cam::IpwFlow* flow) { OM::SetReferencedObject(this, m_ipwFlowAttId, flow); }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { merrow::glue::Store(this, m_modified, modified); }
    UString GetQZProcess() const { return UString(merrow::glue::Text(m_qzProcess)); }

protected:
    BlankIpwBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    void SetQZProcess(const UString& process) { merrow::glue::StoreText(this, m_qzProcess, process.GetText()); }
    tag_t GetFacet() const { return m_facet; }
    void SetFacet(tag_t facet) { OM_set_tag(this, m_facetAttId, facet); }
    // Lets go of the facet body: logged for deletion unless another store names it.
    void DropFacet();
    // The name a loaded part is listed under; empty when it has none.
    UString PartName(tag_t part) const;

#define BlankIpwBuilder_ATTRIBUTES(A)                                                                                 \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                     \
    A(OM::Ref<Cam::IpwFlow>, ipwFlow, MERROW_ALLOWED("VORN::Cam::IpwFlow"))                                           \
    A(char*, qzProcess)                                                                                               \
    A(tag_t, facet)                                                                                                   \
    A(bool, modified)
    MERROW_ATTRIBUTES(BlankIpwBuilder_ATTRIBUTES);
#define BlankIpwBuilder_KEPT(K) K(made, madeFlow) K(made, madeFacet)
    MERROW_KEPT(BlankIpwBuilder_KEPT);
    // Not an attribute: the flow it made for a source and no commit stored yet; a stored flow is the group's, shared
    // by a copy and deleted by neither. A copy owns a copy of its own of an unstored one.
    tag_t m_madeFlow = NULL_TAG;
    // Not an attribute: the facet body it showed last.
    tag_t m_madeFacet = NULL_TAG;
};

class MERROW_API BlankIpwBuilderFactory {
public:
    static BlankIpwBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
