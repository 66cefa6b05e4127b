#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MinCutVolumeClassId;

// Cuts left out by their volume: the threshold (item 5706) and the switch (item 5705), both read and
// written by the operation.
class MERROW_API MinCutVolume : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MinCutVolume);

public:
    char* ask_journal_class_name() override;

    double GetVolumeThreshold() const { return m_volumeThreshold; }
    void SetVolumeThreshold(double value) { merrow::glue::Store(this, m_volumeThreshold, value); }
    int GetSuppressBasedOnVolume() const { return m_suppressBasedOnVolume; }
    void SetSuppressBasedOnVolume(int value) { merrow::glue::Store(this, m_suppressBasedOnVolume, value); }

protected:
    MinCutVolume(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define MinCutVolume_ATTRIBUTES(A)                                                                                   \
    A(double, volumeThreshold)                                                                                       \
    A(int, suppressBasedOnVolume)
    MERROW_ATTRIBUTES(MinCutVolume_ATTRIBUTES);
};

class MERROW_API MinCutVolumeFactory {
public:
    static MinCutVolume* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
