#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BndCutAngleCiBuilderClassId;

#if MERROW_OLDER_BUILD

// The cut-angle type as the dialog offers it; item 316 holds 1, 0 and 2 for these.
enum JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types : int {
    JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic = 0,
    JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify = 1,
    JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_longest_edge = 2,
};

// The cut-angle item of the boundary drive: the cut-angle type (item 316), the angle (317) and the zig direction
// (261), each read and written only where it applies.
class MERROW_API BndCutAngleCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BndCutAngleCiBuilder);

public:
    char* ask_journal_class_name() override;
    // Validates unless the skip flag is set, then writes the three items.
    void CommitToImpl() override;
    // Reads the items again, dropping what was not committed, then runs InitData.
    void UpdateData() override;
    // The base's code; 3775002 without a PARAM.
    int validate_nothrow() override;

    // Unknown stored values read as automatic; unknown types store 1.
    JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types GetCutAngleType() const;
    void SetCutAngleType(JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types type);
    double GetCutAngle() const { return m_cutAngle; }
    void SetCutAngle(double angle);
    void GetCutZigDir(double direction[3]) const;
    void SetCutZigDir(const double direction[3]);

protected:
    BndCutAngleCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // What a subclass derives from the items read; nothing here.
    virtual void InitData() {}

#define BndCutAngleCiBuilder_ATTRIBUTES(A)                                                                           \
    A(int, cutAngleMethod)                                                                                           \
    A(double, cutAngle)                                                                                              \
    A(double[3], cutZigDir)
    MERROW_ATTRIBUTES(BndCutAngleCiBuilder_ATTRIBUTES);

private:
    void ReadItems();
};

class MERROW_API BndCutAngleCiBuilderFactory {
public:
    static BndCutAngleCiBuilder* Create(PARAM* param);
};

#else

class MillingCutAngle;

// The cut-angle page item of the boundary drive: hands the dialog the drive's cut angle, which the drive owns
// and commits.
class MERROW_API BndCutAngleCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BndCutAngleCiBuilder);

public:
    char* ask_journal_class_name() override;
    MillingCutAngle* GetCutAngleBuilder() const;

protected:
    BndCutAngleCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM or cut angle raises 3775002.
    void InitCreate(PARAM* param, MillingCutAngle* cutAngle);

private:
#define BndCutAngleCiBuilder_ATTRIBUTES(A)                                                                           \
    A(OM::Ref<MillingCutAngle>, cutAngleBuilder, MERROW_ALLOWED("VORN::CamBuilder::MillingCutAngle"))
    MERROW_ATTRIBUTES(BndCutAngleCiBuilder_ATTRIBUTES);
};

class MERROW_API BndCutAngleCiBuilderFactory {
public:
    static BndCutAngleCiBuilder* Create(PARAM* param, MillingCutAngle* cutAngle);
};

#endif

} // namespace VORN::CamBuilder
