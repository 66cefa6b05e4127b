#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int UdtSectionBuilderClassId;

// The side profile of a form mill (items 6000 to 6004): a chain of segments from the tip on the centre line, each a
// line of a length and an angle that may end in an arc of a radius and a sweep. The end of every segment is kept,
// recomputed after each edit. Angles and sweeps are shown in degrees; the items hold radians.
class MERROW_API UdtSectionBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(UdtSectionBuilder);

public:
    virtual int GetUdtSectionsNumber();
    // 0, or the first fault of the values as segment index.
    virtual int ValidateUdtSectionData(double length, double angle, double radius, double sweep, int index);
    // The chain after an edit at index: kind 2 a change of it to these values, kind 3 its removal, another kind
    // these values from the origin. The first fault found, or 0.
    virtual int ValidateSubsequestSegments(int index, int kind, double length, double angle, double radius,
                                           double sweep);
    // Reads the segments again; at most as many of each item as item 6000 says.
    virtual void InitData();
    // False outside the segments; null outputs are passed over.
    virtual bool GetUdtSection(int index, double* length, double* angle, double* radius, double* sweep);
    // The count; above 0, arrays the caller frees with SM_free (null outputs are passed over), else null arrays.
    virtual int GetAllUdtSections(double** lengths, double** angles, double** radii, double** sweeps);
    // Appends a segment; its index.
    virtual int Create(double length, double angle, double radius, double sweep);
    virtual bool Modify(int index, double length, double angle, double radius, double sweep);
    virtual bool Delete(int index);

    char* ask_journal_class_name() override;
    // 3775002 without PARAM; then each segment in order.
    int validate_nothrow() override;
    // Writes the segments and the tool length the core computes from them; nothing once the PARAM is gone.
    void CommitToImpl() override;

    // The sum of the segments' heights.
    double GetTotalHeight();

    // An index outside the arrays raises the object manager's index error.
    double GetLengthElement(int index) const;
    double GetAngleElement(int index) const;
    double GetRadiusElement(int index) const;
    double GetSweepElement(int index) const;
    double GetRecXEndElement(int index) const;
    double GetRecYEndElement(int index) const;

    int GetMaxUdtSectionNumer() const { return m_maxUdtSectionNumer; }
    int GetSelectedUdtSection() const { return m_selectedUdtSection; }
    void SetSelectedUdtSection(int index) { merrow::glue::Store(this, m_selectedUdtSection, index); }
    // The pool the tool shape is made in at commit; the caller's, who frees it. None: the builder makes its own.
    void* GetMemoryPool() const { return m_memoryPool; }
    void SetMemoryPool(void* pool) { merrow::glue::Store(this, m_memoryPool, pool); }

protected:
    UdtSectionBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

    // Index equal to the length appends; beyond it raises.
    void SetLengthElement(int index, double value) { merrow::glue::SetRealElement(this, m_lengthAttId, index, value); }
    void SetAngleElement(int index, double value) { merrow::glue::SetRealElement(this, m_angleAttId, index, value); }
    void SetRadiusElement(int index, double value) { merrow::glue::SetRealElement(this, m_radiusAttId, index, value); }
    void SetSweepElement(int index, double value) { merrow::glue::SetRealElement(this, m_sweepAttId, index, value); }
    void SetRecXEndElement(int index, double value)
    {
        merrow::glue::SetRealElement(this, m_recXEndAttId, index, value);
    }
    void SetRecYEndElement(int index, double value)
    {
        merrow::glue::SetRealElement(this, m_recYEndAttId, index, value);
    }
    int GetLengthCount() const { return m_length.size(); }
    int GetAngleCount() const { return m_angle.size(); }
    int GetRadiusCount() const { return m_radius.size(); }
    int GetSweepCount() const { return m_sweep.size(); }
    void SetLengthCount(int count) { merrow::glue::SetLength(this, m_lengthAttId, count); }
    void SetAngleCount(int count) { merrow::glue::SetLength(this, m_angleAttId, count); }
    void SetRadiusCount(int count) { merrow::glue::SetLength(this, m_radiusAttId, count); }
    void SetSweepCount(int count) { merrow::glue::SetLength(this, m_sweepAttId, count); }

private:
    virtual void SetDataFromDialog();
    // All six arrays.
    virtual void SetArraysLength(int length);
    virtual int ValidateSectionCrossCtrline(double length, double angle, double radius, double sweep, int index);
    // The end of segment index from the end of the one before.
    virtual void AddRecEnd(int index);

    // The start of segment index: the end of the one before, the origin for the first.
    void StartOf(int index, double start[3]) const;
    // The segment check from start; end receives where the segment ends.
    int CheckSegment(const double start[3], double length, double angle, double radius, double sweep,
                     bool subsequent, double end[3]) const;
    void RecomputeEndsFrom(int index);
    void ReportUnequalCounts(int line);

#define UdtSectionBuilder_ATTRIBUTES(A)                                                                              \
    A(OM::Vla<double>, length)                                                                                       \
    A(OM::Vla<double>, angle)                                                                                        \
    A(OM::Vla<double>, radius)                                                                                       \
    A(OM::Vla<double>, sweep)                                                                                        \
    A(OM::Vla<double>, recXEnd)                                                                                      \
    A(OM::Vla<double>, recYEnd)                                                                                      \
    A(int, selectedUdtSection)                                                                                       \
    A(int, maxUdtSectionNumer)                                                                                       \
    A(void*, memoryPool)
    MERROW_ATTRIBUTES(UdtSectionBuilder_ATTRIBUTES);
};

class MERROW_API UdtSectionBuilderFactory {
public:
    static UdtSectionBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
