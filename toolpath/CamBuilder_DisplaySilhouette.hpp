#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DisplaySilhouetteClassId;

// The tool silhouettes along a method's or an operation's path: their size in the path display record (item 5).
class MERROW_API DisplaySilhouette : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DisplaySilhouette);

public:
    // The base's code, 3775002 without a PARAM, then 3779104 unless 1 <= percent <= 100.
    int validate_nothrow() override;
    // Writes the percent into the record (shared records copied first); nothing once the PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    double GetPercentTool() const { return m_percentTool; }
    void SetPercentTool(double percent) { merrow::glue::Store(this, m_percentTool, percent); }

protected:
    DisplaySilhouette(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; reads the record (0 without one).
    void InitCreate(PARAM* param);

private:
#define DisplaySilhouette_ATTRIBUTES(A) A(double, percentTool)
    MERROW_ATTRIBUTES(DisplaySilhouette_ATTRIBUTES);
};

class MERROW_API DisplaySilhouetteFactory {
public:
    static DisplaySilhouette* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
