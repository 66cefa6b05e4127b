#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FormEdgesBuilderClassId;
class FormToolBuilder;

// The edges of a lathe form tool's insert: rows of radius, angle (degrees) and length, with the insert angle
// (degrees) and the cutting edge length. The first GetDisplayFormEdgesNum() rows are in use; the rows beyond them
// keep what they hold and are written back too.
class MERROW_API FormEdgesBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(FormEdgesBuilder);

public:
    // Reads the rows and the insert from the tool; the rows in use are at most those the tables hold.
    virtual void InitData();
    // False outside the rows in use; otherwise fills each output given.
    virtual bool GetFormEdges(int index, double* radius, double* angle, double* length);
    // The number of rows in use; when positive, three arrays of them that the caller frees with SM_free.
    virtual int GetAllFormEdges(double** radii, double** angles, double** lengths);
    // Appends a row and returns its index; a table past its maximum raises 3775001.
    virtual int Create(double radius, double angle, double length);
    virtual bool Modify(int index, double radius, double angle, double length);
    // The later rows move down; the old last row stays beyond the count.
    virtual bool Delete(int index);

    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates unless told not to, then writes the rows and the insert.
    void CommitToImpl() override;

    int GetSelectedFormEdge() const { return m_selectedFormEdge; }
    void SetSelectedFormEdge(int index) { merrow::glue::Store(this, m_selectedFormEdge, index); }
    int GetMaxFormEdgeNumer() const { return m_maxFormEdgeNumer; }
    int GetDisplayFormEdgesNum() const { return m_displayFormEdgesNum; }

protected:
    FormEdgesBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1. Only a tool is read.
    void InitCreate(PARAM* param);

    // An index equal to an array's length appends one element; beyond it raises.
    void SetRadiusElement(int index, double value);
    void SetAngleElement(int index, double value);
    void SetLengthElement(int index, double value);
    void SetRadiusCount(int count);
    void SetAngleCount(int count);
    void SetLengthCount(int count);

private:
    friend class FormToolBuilder; // its check reads the cutting edge length
    virtual void SetDataFromDialog();
    // Sets the arrays to the lengths of the tool's; returns the radii's.
    virtual int SetArraysLength();

#define FormEdgesBuilder_ATTRIBUTES(A)                                                                               \
    A(double, tlInsertAngle)                                                                                         \
    A(double, tlCutEdgeLength)                                                                                       \
    A(OM::Vla<double>, radius)                                                                                       \
    A(OM::Vla<double>, angle)                                                                                        \
    A(OM::Vla<double>, length)                                                                                       \
    A(int, selectedFormEdge)                                                                                         \
    A(int, maxFormEdgeNumer)                                                                                         \
    A(int, displayFormEdgesNum)
    MERROW_ATTRIBUTES(FormEdgesBuilder_ATTRIBUTES);
};

class MERROW_API FormEdgesBuilderFactory {
public:
    static FormEdgesBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
