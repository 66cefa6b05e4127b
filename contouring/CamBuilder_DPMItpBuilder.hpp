#pragma once
#include "framework/CamBuilder_ParamBuilder.hpp"

#include <memory>
#include <vector>

class DPMITP;
class PARAM;
class UICOMPJA_list;
struct CMEM_pool_s;
struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int DPMItpBuilderClassId;
class CutPatternBuilder;
class MillingStepoverBuilder;

// The callback of the section lists of the drives: orders the loops of every section the list reports.
class MERROW_API OrderSectionLoops : public IGenericObserver {
public:
    void Notify(void* data) override;
    // The one the lists share.
    static OrderSectionLoops* Instance();
};

// Cut and stepover directions of a drive surface, as the core stores them.
enum CUT_DIRECTION_t : int {};

// The drive surface interpolated from flow and cross curves: a stand-alone builder over the interpolated drive
// data itself. The curves are stored with the data (manual) or proposed from its drive geometry (automatic).
class MERROW_API DPMItpBuilder : public ParamBuilder {
    MERROW_OM_CLASS(DPMItpBuilder);

public:
    ~DPMItpBuilder() override;
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The curves, then the other values, into the drive data; their tag.
    tag_t CommitImpl() override;
    void cascade_destroy() override;

    // 0 found, 1 no drive geometry, 2 no flow curves among what the extraction found.
    virtual int AutoFlowCrossFromExtractor();
    // false when the surface cannot be built; else the drive surfaces and, when there are any, the six cut
    // percentages and the corner of the tool position.
    virtual bool PrepareForSelectCutDirection(RING_header_s** surfaces, int* corner, double* percentages);
    virtual void SaveCutAndStepoverDirections(CUT_DIRECTION_t cut, CUT_DIRECTION_t stepover);
    virtual void GetCutAndStepoverDirections(CUT_DIRECTION_t* cut, CUT_DIRECTION_t* stepover);
    // false when the surface cannot be built or its path cannot be generated.
    virtual bool DisplayDrivePath();
    // Null pointers: nothing.
    virtual void GetAutoFlowCrossListSizes(int* sizes);
    virtual void SetAutoFlowCrossListSizes(int* sizes);
    virtual bool IsFixedToolAxis();
    virtual bool DisplayGridParameterLines();
    virtual void GetExtendValues(double* values);
    virtual void SetExtendValues(double* values);
    virtual RING_header_s* GetSgridSurface();

    UICOMPJA_list* GetFlowList() const;
    UICOMPJA_list* GetCrossList() const;
    CutPatternBuilder* GetCutPatternBuilder() const;
    MillingStepoverBuilder* GetDpmStepoverBuilder() const;
    int GetSelectionMethod() const { return m_selectionMethod; }
    void SetSelectionMethod(int method) { merrow::glue::Store(this, m_selectionMethod, method); }
    int GetToolPosition() const { return m_toolPosition; }
    void SetToolPosition(int position) { merrow::glue::Store(this, m_toolPosition, position); }
    int GetStepMethod() const { return m_stepMethod; }
    void SetStepMethod(int method) { merrow::glue::Store(this, m_stepMethod, method); }
    int GetFromInit() const { return m_fromInit; }
    void SetFromInit(int from) { merrow::glue::Store(this, m_fromInit, from); }
    int GetMaterialSide() const { return m_materialSide; }
    void SetMaterialSide(int side) { merrow::glue::Store(this, m_materialSide, side); }
    int GetAutoFlowCrossFlag() const { return m_autoFlowCrossFlag; }
    void SetAutoFlowCrossFlag(int flag) { merrow::glue::Store(this, m_autoFlowCrossFlag, flag); }
    bool GetUpdated() const { return m_updated; }
    void SetUpdated(bool updated) { merrow::glue::Store(this, m_updated, updated); }
    bool GetNeedNewSgrid() const { return m_needNewSgrid; }
    void SetNeedNewSgrid(bool need) { merrow::glue::Store(this, m_needNewSgrid, need); }
    unsigned* GetAutoFlowList() const { return m_autoFlowList; }
    unsigned* GetAutoCrossList() const { return m_autoCrossList; }

protected:
    DPMItpBuilder(int a, void* b) : ParamBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    // The drive data into the PARAM: curve method, tool position, cut pattern, stepover, extensions, side.
    virtual void SetParameters();
    virtual void SaveJaListToDatabase(UICOMPJA_list* list, int item);
    virtual bool ConvertCAMGeomListToUICompJAList(RING_header_s* geometry, UICOMPJA_list** list);
    // The drive data's parameters, then, when the grid must be built again, the surface of the curves.
    virtual bool StartDisplayProcess(bool);
    void implement_destroy();
    // The PARAM as interpolated drive data; null for another PARAM.
    DPMITP* Data() const;
    // The automatic tag arrays let go: the references cleared, the arrays kept until the builder goes.
    void ReleaseAutoLists();
    void AppendObjects(UICOMPJA_list* list, const unsigned* tags, int count);

#define DPMItpBuilder_ATTRIBUTES(A)                                                                                  \
    A(int, selectionMethod)                                                                                          \
    A(OM::Ref<UICOMPJA_list>, flowCurveList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                                  \
    A(OM::Ref<UICOMPJA_list>, crossCurveList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                                 \
    A(int, toolPosition)                                                                                             \
    A(merrow::glue::OwnedRef<CutPatternBuilder>, cutTypeBuilder, MERROW_ALLOWED("VORN::CamBuilder::CutPatternBuilder")) \
    A(int, stepMethod)                                                                                               \
    A(merrow::glue::OwnedRef<MillingStepoverBuilder>, stepoverBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::MillingStepoverBuilder"))                                                    \
    A(double[4], extendTrim)                                                                                         \
    A(int[2], autoFlowCrossListSizes)                                                                                \
    A(unsigned*, autoFlowList)                                                                                       \
    A(unsigned*, autoCrossList)                                                                                      \
    A(bool, updated)                                                                                                 \
    A(int, fromInit)                                                                                                 \
    A(bool, needNewSgrid)                                                                                            \
    A(int, materialSide)                                                                                             \
    A(int, autoFlowCrossFlag)
    MERROW_ATTRIBUTES(DPMItpBuilder_ATTRIBUTES);
#define DPMItpBuilder_KEPT(K) K(owned, tagArrays)
    MERROW_KEPT(DPMItpBuilder_KEPT);

    // Not an attribute: the automatic tag arrays this builder was given. An undo may hand an earlier one back to
    // m_autoFlowList or m_autoCrossList, so they go only with the object.
    struct SmFree {
        void operator()(unsigned* p) const;
    };
    std::vector<std::unique_ptr<unsigned, SmFree>> m_tagArrays;
};

class MERROW_API DPMItpBuilderFactory {
public:
    static DPMItpBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
