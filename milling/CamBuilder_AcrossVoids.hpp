#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableToolDepBuilder;
extern MERROW_API int AcrossVoidsClassId;

// Moves across voids of the cut region: the shortest traverse distance (item 348) and the motion type,
// which the operation reads and writes (item 347).
class MERROW_API AcrossVoids : public CamCiBaseBuilder {
    MERROW_OM_CLASS(AcrossVoids);

public:
    char* ask_journal_class_name() override;

    InheritableToolDepBuilder* GetMinTraverseDistance() const;
    void SetMinTraverseDistance(InheritableToolDepBuilder* builder);
    int GetMotionType() const { return m_motionType; }
    void SetMotionType(int value) { merrow::glue::Store(this, m_motionType, value); }

protected:
    AcrossVoids(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define AcrossVoids_ATTRIBUTES(A)                                                                                    \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minTraverseDistance,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, motionType)
    MERROW_ATTRIBUTES(AcrossVoids_ATTRIBUTES);
};

class MERROW_API AcrossVoidsFactory {
public:
    static AcrossVoids* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
