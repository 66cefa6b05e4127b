#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "wendal/math.hpp"

#include <vector>

class PARAM;
struct CMEM_pool_s;
struct TAXDS_intp_s;
namespace Cam {
class IToolAxisInterpolate;
}

namespace VORN::CamBuilder {

extern MERROW_API int ToolAxisInterpolateClassId;

enum JA_TOOL_AXIS_INTERPOLATE_interpolate_types : int {
    JA_TOOL_AXIS_INTERPOLATE_interpolate_types_vector = 0,
    JA_TOOL_AXIS_INTERPOLATE_interpolate_types_angle_to_part = 1,
    JA_TOOL_AXIS_INTERPOLATE_interpolate_types_angle_to_drive = 2,
};

enum JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types : int {
    JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types_0 = 0,
    JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types_1 = 1,
    JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types_2 = 2,
};

// An interpolated tool axis: the builder over the processor's interpolation data of a surface-contouring operation
// (data points, each with its axis). The data are made on the first call that needs them and belong to the builder;
// most calls pass straight to them.
class MERROW_API ToolAxisInterpolate : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ToolAxisInterpolate);

public:
    // Validates unless skipped, then the data (when made) write themselves into the operation.
    void CommitToImpl() override;
    // Drops data that no longer hold valid data.
    void UpdateData() override;
    char* ask_journal_class_name() override;
    void cascade_destroy() override;
    // The pool and the data are the original's and go with it: the copy makes its own from the operation and takes
    // the steps the original's items took since; items it cannot make as the original holds them refuse the copy
    // (985605).
    void post_copy() override;

    virtual bool Delete(int index);
    virtual int GetItemNumber();
    virtual int SetSystemDefinedItemNumber();
    virtual bool GetDataPointElement(int index, Math::Point3* point, Math::Vector3* axis);
    virtual bool MoveUpItem(int index);
    virtual bool MoveDownItem(int index);
    virtual JA_TOOL_AXIS_INTERPOLATE_interpolate_types GetInterpolateType();
    virtual void SetInterpolateType(JA_TOOL_AXIS_INTERPOLATE_interpolate_types type);
    virtual JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types GetInterpolationMethod();
    // Nothing without data.
    virtual void SetInterpolationMethod(JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types method);
    virtual bool InterpolationCheckVectorAngle();
    // Data that hold no valid data are made anew first; false when the drive geometry cannot carry them.
    virtual bool ResetToDefault();
    virtual bool ResetDatalist();
    virtual void SetCurrentData(int index);
    // The builder's pool, made on first use; the lists the "all" calls hand out live there.
    virtual CMEM_pool_s* GetMemoryPool();
    virtual bool CheckDriveGeometry();
    // The data, made when missing: a factory that gives none, or none usable, raises 985605. Data handed out may be
    // changed where the builder cannot follow (an item replaced by one that differs only in its entity, which the
    // data do not tell): a copy of the builder is refused from then on, until the data are made anew.
    virtual Cam::IToolAxisInterpolate* GetIInterpolateData();
    virtual void ClearInterpolateData();
    virtual tag_t GetInterpolatePointsElement(int index);
    virtual Math::Vector3 GetVectorsElement(int index);
    virtual tag_t GetVectorsElementTag(int index);
    virtual int GetCurrentData();
    virtual void SetPointsElement(int index, tag_t point);
    virtual void SetVectorsElement(int index, tag_t vector);
    virtual bool GetRefDirection(int index, Math::Vector3& direction);

    bool GetIsSystemDefined(int index);
    // The data as made so far, null before; handed out as by GetIInterpolateData.
    Cam::IToolAxisInterpolate* HasIInterpolateData() const;
    void DeleteInterpolate(TAXDS_intp_s** record);

    CamCiBaseBuilder* GetParentBuilder() const { return m_parentBuilder.get(); }
    void SetParentBuilder(CamCiBaseBuilder* builder);
    int GetSystemDefinedNumber() const { return m_systemDefinedNumber; }
    void SetSystemDefinedNumber(int number) { merrow::glue::Store(this, m_systemDefinedNumber, number); }
    int GetSelectedItem() const { return m_selectedItem; }
    void SetSelectedItem(int item) { merrow::glue::Store(this, m_selectedItem, item); }
    bool GetIsLocalProcessor() const { return m_isLocalProcessor; }
    void SetIsLocalProcessor(bool local) { merrow::glue::Store(this, m_isLocalProcessor, local); }
    // The factory reported the data usable without a rail.
    bool GetIsRailMissing() const { return m_isRailMissing; }

protected:
    ToolAxisInterpolate(int a, void* b) : CamCiBaseBuilder(a, b) {}
    ~ToolAxisInterpolate() override;
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    // The data, made when missing, and the data as made so far, for the builder's own calls: not handed out.
    Cam::IToolAxisInterpolate* InterpolateData();
    Cam::IToolAxisInterpolate* MadeInterpolateData() const { return m_iInterpolateData; }
    // The data's adds, noted so that a copy can take them again.
    bool AddVectorItem(int index, tag_t point, tag_t vector, tag_t entity);
    bool AddAngleItem(int index, tag_t point, tag_t entity, double lead, double tilt);

private:
    virtual void SetDataFromDialog();
    void ReleaseOwned();

    // A step that changed which items the data hold. Edits of an item's values are not steps: they are read back.
    struct ItemStep {
        enum Kind : int { Delete, MoveUp, MoveDown, AddVector, AddAngle, Reset, Rebuild } kind;
        int index = 0;
        tag_t point = 0, vector = 0, entity = 0;
        double lead = 0, tilt = 0;
    };
    // Data this builder made, with the steps their items took since the factory gave them or they were committed.
    struct MadeData {
        Cam::IToolAxisInterpolate* data;
        std::vector<ItemStep> steps;
        // Handed out to a caller: a copy cannot tell its items from the steps any more.
        mutable bool handedOut = false;
    };
    void NoteStep(Cam::IToolAxisInterpolate* data, const ItemStep& step);
    // The data's reset (ItemStep::Reset) or rebuild (ItemStep::Rebuild), noted.
    bool ResetItems(int kind);
    const MadeData* MadeOf(const Cam::IToolAxisInterpolate* data) const;

#define ToolAxisInterpolate_ATTRIBUTES(A)                                                                            \
    A(OM::Ref<CamCiBaseBuilder>, parentBuilder, MERROW_ALLOWED("VORN::CamBuilder::CamCiBaseBuilder"))                \
    A(int, systemDefinedNumber)                                                                                      \
    A(int, selectedItem)                                                                                             \
    A(CMEM_pool_s*, memoryPool)                                                                                      \
    A(Cam::IToolAxisInterpolate*, iInterpolateData)                                                                  \
    A(bool, isLocalProcessor)                                                                                        \
    A(bool, isRailMissing)
    MERROW_ATTRIBUTES(ToolAxisInterpolate_ATTRIBUTES);
#define ToolAxisInterpolate_KEPT(K) K(owned, ownPool) K(owned, madeData)
    MERROW_KEPT(ToolAxisInterpolate_KEPT);

    // Not attributes: the pool and every data object this builder made. An undo may take m_memoryPool or
    // m_iInterpolateData back, or bring back data cleared since its mark: they go only with the builder, or, data
    // cleared while no undo can reach them, at once.
    CMEM_pool_s* m_ownPool = nullptr;
    std::vector<MadeData> m_madeData;
};

class MERROW_API ToolAxisInterpolateFactory {
public:
    static ToolAxisInterpolate* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
