#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "zarric/vm_export.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int VmExportBuilderClassId;

// The settings of an export of the setup to a virtual machine, read from and written to the caller's settings
// object; the export itself is the caller's. Commit does not validate: callers validate first.
class MERROW_API VmExportBuilder : public CamBuilder {
    MERROW_OM_CLASS(VmExportBuilder);

public:
    // The copied arrays name the original's texts, which go with it.
    void post_copy() override
    {
        CamBuilder::post_copy();
        m_ncProgramTexts.OwnCopies({&m_ncPrograms});
    }
    // 1 nothing exported, 2 NC programs exported from an empty list, 3 a program listed twice, 4 a triangulation
    // tolerance below the length tolerance, 5 no destination; else 0.
    int validate_nothrow() override;
    // Writes every value and program into the settings object; returns 0.
    tag_t CommitImpl() override;

    bool GetExportTools() const { return m_exportTools; }
    void SetExportTools(bool on) { merrow::glue::Store(this, m_exportTools, on); }
    bool GetExportBlank() const { return m_exportBlank; }
    void SetExportBlank(bool on) { merrow::glue::Store(this, m_exportBlank, on); }
    bool GetExportPart() const { return m_exportPart; }
    void SetExportPart(bool on) { merrow::glue::Store(this, m_exportPart, on); }
    bool GetExportFixture() const { return m_exportFixture; }
    void SetExportFixture(bool on) { merrow::glue::Store(this, m_exportFixture, on); }
    bool GetExportNcPrograms() const { return m_exportNcPrograms; }
    void SetExportNcPrograms(bool on) { merrow::glue::Store(this, m_exportNcPrograms, on); }
    Cam::ToolNaming GetToolNaming() const { return m_toolNaming; }
    void SetToolNaming(Cam::ToolNaming naming) { merrow::glue::Store(this, m_toolNaming, naming); }
    double GetTriangleTolerance() const { return m_triangleTolerance; }
    void SetTriangleTolerance(double tolerance) { merrow::glue::Store(this, m_triangleTolerance, tolerance); }
    UString GetDestination() const { return UString(merrow::glue::Text(m_destination)); }
    void SetDestination(const UString& destination) { merrow::glue::StoreText(this, m_destination, destination.GetText()); }
    // Kept for the dialog only: neither read from nor written to the settings object.
    Cam::ZeroPointOutput GetZeroPointNaming() const { return m_zeroPointNaming; }
    void SetZeroPointNaming(Cam::ZeroPointOutput naming) { merrow::glue::Store(this, m_zeroPointNaming, naming); }
    // An index outside the list raises the object manager's index error.
    UString GetNcProgram(int i) const;
    // i equal to the count appends; beyond it raises the object manager's index error.
    void SetNcProgram(int i, const UString& program);
    int GetNumNcPrograms() const { return m_ncPrograms.size(); }
    void SetNumNcPrograms(int count) { UdeTextArray::SetLength(this, m_ncProgramsAttId, count); }
    Cam::VmExportData* GetExportData() const { return m_exportData; }
    void SetExportData(Cam::VmExportData* data) { merrow::glue::Store(this, m_exportData, data); }

protected:
    VmExportBuilder(int a, void* b) : CamBuilder(a, b) {}
    // Null leaves the values as they start and commit writes nothing.
    void InitCreate(Cam::VmExportData* data);

private:
#define VmExportBuilder_ATTRIBUTES(A)                                                                                \
    A(Cam::VmExportData*, exportData)                                                                                \
    A(bool, exportTools)                                                                                             \
    A(bool, exportBlank)                                                                                             \
    A(bool, exportPart)                                                                                              \
    A(bool, exportFixture)                                                                                           \
    A(bool, exportNcPrograms)                                                                                        \
    A(Cam::ToolNaming, toolNaming)                                                                                   \
    A(double, triangleTolerance)                                                                                     \
    A(char*, destination)                                                                                            \
    A(OM::Vla<char*>, ncPrograms)                                                                                    \
    A(Cam::ZeroPointOutput, zeroPointNaming)
    MERROW_ATTRIBUTES(VmExportBuilder_ATTRIBUTES);
#define VmExportBuilder_KEPT(K) K(owned, ncProgramTexts)
    MERROW_KEPT(VmExportBuilder_KEPT);

    // Not an attribute: the texts of m_ncPrograms.
    UdeTextArray m_ncProgramTexts;
};

class MERROW_API VmExportBuilderFactory {
public:
    static VmExportBuilder* Create(Cam::VmExportData* data);
};

} // namespace VORN::CamBuilder
